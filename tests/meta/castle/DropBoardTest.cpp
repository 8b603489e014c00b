// The drop board: pieces dragged into castles up to what each holds, "save.json" written as
// each joins, read at start whatever state it is in, and the spawner's key.
#include <filesystem>
#include <fstream>

#include "data/GameDataFixture.h"
#include "meta/castle/dropboard/Castle.h"
#include "meta/castle/dropboard/CharSelect.h"
#include "meta/castle/dropboard/CharacterSpawner.h"
#include "meta/castle/dropboard/DataStorage.h"
#include "meta/castle/dropboard/DropBoardBuilder.h"
#include "platform/core/Object.h"
#include "platform/input/InputDriver.h"
#include "platform/system/AtomicFile.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// The board at the origin of a scene without a camera: screen points are world points.
class DropBoard : public GameDataFixture {
protected:
    // Builds the board with the given number of pieces and runs two frames, during which the saved
    // file is read. Tests that prepare a file must therefore write it before calling this.
    void Build(int pieces) {
        board = DropBoardBuilder::Build(h.scene(), pieces);
        h.RunFrames(2);
        storage = board->GetComponent<DataStorage>();
    }
    // The name must be that of a child of the board, since the result of the search is used
    // directly.
    Castle* CastleNamed(const char* name) const {
        return board->transform().Find(name)->gameObject()->GetComponent<Castle>();
    }
    std::vector<CharSelect*> Pieces() const {
        std::vector<CharSelect*> all;
        board->GetComponentsInChildren<CharSelect>(all);
        return all;
    }
    static Vector2 At(const platform::Component* c) {
        Vector3 p = c->transform().GetPosition();
        return {p.x, p.y};
    }
    // Takes the piece by its middle to the middle of `to`, lets go, and lets contacts settle.
    void Carry(CharSelect* piece, Vector2 to) {
        // The piece is moved in four equal steps with a frame after each, so the drag is seen as
        // movement and not as one jump. At i = 4 the finger is exactly at the target.
        auto& finger = platform::InputDriver::Get();
        Vector2 from = At(piece) + Vector2{0, 60};
        finger.Press(from);
        h.RunFrames(1);
        for (int i = 1; i <= 4; ++i) {
            finger.MoveTo(from + (to - from) * (static_cast<float>(i) / 4));
            h.RunFrames(1);
        }
        finger.Release();
        h.RunFrames(3);
    }
    Vector2 Inside(const Castle* castle) const { return At(castle) + Vector2{0, 150}; }
    // A missing file gives a null value, and parsing without exceptions turns broken text into a
    // discarded one. Neither is an object, so a check with is_object() covers both.
    platform::JsonValue SavedFile() const {
        auto text = platform::AtomicFile::Read(DataStorage::Path());
        return text ? platform::JsonValue::parse(*text, nullptr, false) : platform::JsonValue();
    }

    platform::Object* board = nullptr;
    DataStorage* storage = nullptr;
};

TEST_F(DropBoard, AnyStateOfTheFileStartsTheBoardWithoutACrash) {
    struct Case {
        const char* name;
        const char* contents;  // null: no file
        const char* logged;
    };
    // The last record names one castle and one piece by ids that belong to no object of this
    // board, which makes the 2 references in its message.
    const Case cases[] = {
        {"missing", nullptr, "is empty: the board starts empty"},
        {"empty", "", "is empty: the board starts empty"},
        {"broken", "{\"lstCastle\": [", "is not a board record: the board starts empty"},
        {"not an object", "[1, 2]", "is not a board record: the board starts empty"},
        {"of an earlier run", R"({"lstCastle":[{"instanceID":99999}],"lstChar":[7]})",
         "2 references of an earlier run left out"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removed first so that no case starts with the file left by the one before; the "missing"
        // case depends on it.
        std::filesystem::remove(DataStorage::Path());
        if (c.contents) {
            ASSERT_TRUE(platform::AtomicFile::Write(DataStorage::Path(), c.contents));
        }
        // Cleared before building, so the counts of 1 below concern this case alone.
        log.Clear();
        Build(0);
        // The file must exist in the "missing" case too, so starting the board has to write one.
        EXPECT_TRUE(std::filesystem::exists(DataStorage::Path()));
        EXPECT_EQ(log.Count(c.logged), 1) << c.logged;
        EXPECT_EQ(log.Count("load done"), 1);
        EXPECT_TRUE(storage->showCastleInformation.lstCastle.empty());
        EXPECT_TRUE(storage->showCastleInformation.lstChar.empty());
        // Destroyed at once, so the next case does not start with two boards in the scene.
        platform::Object::DestroyImmediate(board);
    }
}

TEST_F(DropBoard, PiecesJoinACastleUpToItsCapacityAndEachJoinIsSaved) {
    Build(4);
    Castle* right = CastleNamed("Castle Right");  // holds 2
    std::vector<CharSelect*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 4u);

    // The castle holds 2, so both of these joins must succeed. Piece i goes to slot i, which shows
    // that slots are filled in order.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Carry(pieces[i], Inside(right));
        EXPECT_EQ(right->curCharIn, i + 1);
        Vector3 slot = right->charPos[i]->GetPosition();
        EXPECT_NEAR(At(pieces[i]).x, slot.x, 1e-3f);
        EXPECT_NEAR(pieces[i]->transform().localScale.x, 1, 1e-5f) << "back to its own size";
    }
    platform::JsonValue saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    // Two pieces joined, yet the castle is listed once, by the instance id of its object. The
    // doubled braces are how fmt writes a single one.
    EXPECT_EQ(saved["lstCastle"],
              platform::JsonValue::parse(
                  fmt::format(R"([{{"instanceID":{}}}])", right->gameObject()->GetInstanceID())));
    EXPECT_EQ(saved["lstChar"].size(), 2u);

    // Full: the third goes back to where it stood; so does one let go over no castle, and one
    // dropped again into the castle it is in is not counted twice.
    Vector2 home = At(pieces[2]);
    // The count stays at 2 and the piece returns to the position noted just before the drag.
    Carry(pieces[2], Inside(right));
    EXPECT_EQ(right->curCharIn, 2);
    EXPECT_NEAR(At(pieces[2]).x, home.x, 1e-3f);
    Vector2 home3 = At(pieces[3]);
    Carry(pieces[3], home3 + Vector2{0, 900});
    EXPECT_NEAR(At(pieces[3]).y, home3.y, 1e-3f);
    Castle* left = CastleNamed("Castle Left");  // holds 3
    Carry(pieces[2], Inside(left));
    ASSERT_EQ(left->curCharIn, 1);
    Vector2 slot0 = At(pieces[2]);
    // Let go 30 units to the side but still within the same castle: the piece returns to its slot
    // and the count remains 1.
    Carry(pieces[2], Inside(left) + Vector2{30, 0});
    EXPECT_EQ(left->curCharIn, 1);
    EXPECT_NEAR(At(pieces[2]).x, slot0.x, 1e-3f);
    // Two castles now hold someone, with 2 pieces in the right one and 1 in the left, so 3 pieces
    // are stored. The refused drops added nothing.
    EXPECT_EQ(SavedFile()["lstCastle"].size(), 2u);
    EXPECT_EQ(SavedFile()["lstChar"].size(), 3u);
}

TEST_F(DropBoard, KeyBPutsFiveMorePiecesAlongTheBottomRow) {
    // Starts with no pieces, so all five found later come from the key.
    Build(0);
    platform::InputDriver::Get().Key(platform::KeyCode::B);
    h.RunFrames(2);
    std::vector<CharSelect*> pieces = Pieces();
    ASSERT_EQ(pieces.size(), 5u);
    for (CharSelect* piece : pieces) {
        Vector3 p = piece->transform().localPosition;
        // The lower bound is included, the upper is not, and x must be a whole number.
        EXPECT_GE(p.x, CharacterSpawner::SPAWN_MIN_X);
        EXPECT_LT(p.x, CharacterSpawner::SPAWN_MAX_X);
        EXPECT_EQ(p.x, std::floor(p.x));
        EXPECT_EQ(p.y, -400);
    }
}

}  // namespace
