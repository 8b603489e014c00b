/*
 * Cuts the parts of URLs that can carry secrets out of text. One function trims a single URL; the
 * other scans free text for "://", widens each hit to a whole URL and passes it through the first,
 * copying the text between unchanged.
 */
#include "platform/system/HttpUrl.h"

#include <cctype>

namespace platform {

namespace {
bool IsSchemeChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}
// Where a URL written inside a sentence stops.
bool EndsUrl(char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '<' ||
           c == '>' || c == '`';
}
}  // namespace

std::string HttpUrl::Redacted(std::string_view url) {
    std::string_view rest = url;
    std::string out;
    if (size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        out.append(rest.substr(0, scheme + 3));
        rest.remove_prefix(scheme + 3);
        size_t authorityEnd = rest.find_first_of("/?#");
        std::string_view authority = rest.substr(0, authorityEnd);
        if (size_t at = authority.rfind('@'); at != std::string_view::npos) {
            rest.remove_prefix(at + 1);
        }
    }
    out.append(rest.substr(0, rest.find_first_of("?#")));
    return out;
}

std::string HttpUrl::RedactAll(std::string_view text) {
    std::string out;
    size_t done = 0;
    for (size_t mark = text.find("://"); mark != std::string_view::npos;
         mark = text.find("://", mark + 3)) {
        if (mark < done) continue;
        size_t start = mark;
        // Stopping at done keeps text already copied from being copied twice.
        while (start > done && IsSchemeChar(text[start - 1]))
            --start;
        size_t end = mark + 3;
        while (end < text.size() && !EndsUrl(text[end]))
            ++end;
        out.append(text.substr(done, start - done));
        out.append(Redacted(text.substr(start, end - start)));
        done = end;
    }
    out.append(text.substr(done));
    return out;
}

}  // namespace platform
