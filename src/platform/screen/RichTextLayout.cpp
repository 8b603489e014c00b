/*
 * Splits tagged text into plain text and styled spans, then places the words as runs inside a
 * rectangle. Build calls Parse first, and both spans_ and runs_ refer to text_ by start and count,
 * so they are valid only until the next Parse. Runs are placed twice: first relative to their
 * line, then absolutely once the widest line and the number of lines are known. HasTags, StripTags
 * and Parse share ReadTag, so they agree on what is markup, and anything else in angle brackets
 * stays as text.
 */
#include "platform/screen/RichTextLayout.h"

#include <algorithm>

#include "platform/render/Fonts.h"
#include "platform/render/TextBlock.h"

namespace platform {

namespace {

enum class TagKind { None, BoldOpen, BoldClose, ColorOpen, ColorClose };

// Callers must check kind before using length, which is also set for brackets that are not a known
// tag.
struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Color color;
};

// The tag starting at text[0] ('<'), or kind None when it is not one we understand.
Tag ReadTag(std::string_view text) {
    Tag tag;
    size_t close = text.find('>');
    if (close == std::string_view::npos) return tag;
    std::string_view body = text.substr(1, close - 1);
    // Counts both brackets: for "<b>x" the closing bracket is at 2, the body is "b" and the length
    // is 3.
    tag.length = close + 1;
    if (body == "b") {
        tag.kind = TagKind::BoldOpen;
    } else if (body == "/b") {
        tag.kind = TagKind::BoldClose;
    } else if (body == "/color") {
        tag.kind = TagKind::ColorClose;
    } else if (body.starts_with("color=#")) {
        // A colour that fails to parse leaves the kind None, so the whole tag is shown as text.
        if (Color::TryParseHex(body.substr(7), tag.color)) tag.kind = TagKind::ColorOpen;
    }
    return tag;
}

}  // namespace

bool RichTextLayout::HasTags(std::string_view text) {
    // Tries each '<' in turn, because an earlier one may be plain text: in "a < b <b>" only the
    // second opens a tag.
    for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1))
        if (ReadTag(text.substr(i)).kind != TagKind::None) return true;
    return false;
}

std::string RichTextLayout::StripTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            Tag tag = ReadTag(text.substr(i));
            if (tag.kind != TagKind::None) {
                i += tag.length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

void RichTextLayout::Parse(std::string_view source, FontStyle baseStyle) {
    text_.clear();
    spans_.clear();
    // A depth and not a flag, so an inner "</b>" does not end an outer bold. Closing tags without
    // an opening one are ignored.
    int bold = 0;
    // A stack, so closing a colour brings back the one around it.
    std::vector<Color> colors;
    auto current = [&]() {
        Span s{static_cast<uint32_t>(text_.size()), 0, bold > 0 ? FontStyle::Bold : baseStyle,
               !colors.empty(), colors.empty() ? Color::White() : colors.back()};
        return s;
    };
    Span span = current();
    auto flush = [&]() {
        span.count = static_cast<uint32_t>(text_.size()) - span.first;
        // Tags that follow each other directly leave empty spans, which are dropped.
        if (span.count > 0) spans_.push_back(span);
    };
    for (size_t i = 0; i < source.size();) {
        if (source[i] == '<') {
            Tag tag = ReadTag(source.substr(i));
            if (tag.kind != TagKind::None) {
                // The text so far belongs to the old style, so its span must be closed before the
                // depth or the stack changes.
                flush();
                if (tag.kind == TagKind::BoldOpen) ++bold;
                if (tag.kind == TagKind::BoldClose && bold > 0) --bold;
                if (tag.kind == TagKind::ColorOpen) colors.push_back(tag.color);
                if (tag.kind == TagKind::ColorClose && !colors.empty()) colors.pop_back();
                span = current();
                i += tag.length;
                continue;
            }
        }
        text_.push_back(source[i++]);
    }
    flush();
}

void RichTextLayout::Build(std::string_view source, float size, FontStyle baseStyle,
                           TextAlign align, bool wrap, const Rect& rect) {
    Parse(source, baseStyle);
    runs_.clear();
    bounds_ = {};
    // Written as a negation so that a NaN size is turned away too. The parsed text and spans
    // remain, with no runs and empty bounds.
    if (text_.empty() || !(size > 0)) return;

    float lineHeight = Fonts::Measure("A", size).y;
    // The distance from one line to the next is what a second line adds to the height.
    float lineStep = Fonts::Measure("A\nA", size).y - lineHeight;
    if (lineStep <= 0) lineStep = lineHeight;
    float spaceWidth[2];
    for (int s = 0; s < 2; ++s) {
        auto style = static_cast<FontStyle>(s);
        // The letters cancel out, leaving the width the space adds between them. The array is
        // indexed by the value of FontStyle.
        spaceWidth[s] = Fonts::Measure("x x", size, style).x - Fonts::Measure("xx", size, style).x;
    }
    // A width of 0 turns wrapping off below.
    float maxWidth = wrap ? rect.width : 0;

    // Runs are first placed with x from the line start and y as the line number.
    struct LineInfo {
        float width = 0;
    };
    std::vector<LineInfo> lines(1);
    std::vector<int> runLine;
    float x = 0;
    float pendingSpace = 0;  // spaces after the last word, counted only if a word follows
    int open = -1;           // the run being extended (same style, same line)
    for (const Span& span : spans_) {
        std::string_view text{text_.data() + span.first, span.count};
        // A new span starts a new run, but x and pendingSpace carry on, so a style change inside a
        // line adds no gap.
        open = -1;
        for (size_t i = 0; i < text.size();) {
            char ch = text[i];
            if (ch == '\n') {
                lines.push_back({});
                x = 0;
                pendingSpace = 0;
                open = -1;
                ++i;
                continue;
            }
            if (ch == ' ') {
                pendingSpace += spaceWidth[static_cast<int>(span.style)];
                ++i;
                continue;
            }
            size_t end = i;
            while (end < text.size() && text[end] != ' ' && text[end] != '\n')
                ++end;
            std::string_view word = text.substr(i, end - i);
            float w = Fonts::Measure(word, size, span.style).x;
            uint32_t first = span.first + static_cast<uint32_t>(i);
            // With a maximum of 100, x at 60 and a space of 5, a word of 35 still fits and one of
            // 40 wraps. A word too wide for any line stays whole, because x > 0 keeps it from
            // wrapping off an empty line.
            if (maxWidth > 0 && x > 0 && x + pendingSpace + w > maxWidth) {
                lines.push_back({});
                x = 0;
                pendingSpace = 0;
                open = -1;
            }
            if (open >= 0) {
                // The spaces between words of one run stay part of its text.
                Run& run = runs_[open];
                // For "ab  cd" the run starts at 0 and the second word at 4, so the count becomes
                // 6, both spaces included.
                run.count = first + static_cast<uint32_t>(word.size()) - run.first;
            } else {
                runs_.push_back({first,
                                 static_cast<uint32_t>(word.size()),
                                 {x + (x > 0 ? pendingSpace : 0), 0},
                                 span.style,
                                 span.hasColor,
                                 span.color});
                // Kept parallel to runs_, for the second placement pass.
                runLine.push_back(static_cast<int>(lines.size()) - 1);
                open = static_cast<int>(runs_.size()) - 1;
            }
            // Spaces at the start of a line take no width, and those at its end are not counted in
            // the line's width.
            x += (x > 0 ? pendingSpace : 0) + w;
            pendingSpace = 0;
            lines.back().width = x;
            i = end;
        }
    }

    float blockWidth = 0;
    for (const LineInfo& l : lines)
        blockWidth = std::max(blockWidth, l.width);
    // The last line adds its own height, not a full step: three lines of height 20 and step 24
    // make 68.
    float blockHeight = lineHeight + lineStep * static_cast<float>(lines.size() - 1);
    // The alignment value reads as a grid three columns wide: 5 gives column 2 and row 1, which is
    // right and middle.
    int column = static_cast<int>(align) % 3;
    int row = static_cast<int>(align) / 3;
    float left = column == 0   ? rect.xMin()
                 : column == 1 ? rect.center().x - blockWidth * 0.5f
                               : rect.xMax() - blockWidth;
    float top = row == 0   ? rect.yMax()
                : row == 1 ? rect.center().y + blockHeight * 0.5f
                           : rect.yMin() + blockHeight;
    for (size_t i = 0; i < runs_.size(); ++i) {
        int line = runLine[i];
        // The block as a whole is placed first, then each line is shifted within the block's
        // width. The y axis points up, so later lines are subtracted from top.
        float lineLeft = left + AlignLine(align, blockWidth, lines[line].width);
        runs_[i].topLeft = {lineLeft + runs_[i].topLeft.x, top - lineStep * line};
    }
    bounds_ = {left, top - blockHeight, blockWidth, blockHeight};
}

}  // namespace platform
