// The scene singletons (both variants and the self-making one) and the data-asset singletons:
// the three cases of the creation step, the lookup and its log lines, and loading once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/singleton/DataAssetDatabase.h"
#include "foundation/singleton/Singleton.h"
#include "foundation/singleton/SingletonResource.h"
#include "foundation/singleton/SingletonSO.h"
#include "foundation/singleton/VeskoSingleton.h"
#include "platform/core/Harness.h"
#include "platform/system/Assets.h"
#include "platform/system/Log.h"
#include "platform/system/TemporaryDataDirectory.h"

using platform::Harness;
using platform::LogCapture;
using platform::Object;

namespace Towers::Meta {

// The singleton base sits between Cloneable and the class. Its creation step claims the slot and
// then calls OnAwake, so the class overrides OnAwake and leaves Awake to the base.
class ScoreBoard
    : public platform::Cloneable<ScoreBoard, Tarvo::InGame::Singleton::Singleton<ScoreBoard>> {
public:
    static inline int awakes = 0;
    void OnAwake() override { ++awakes; }
};

class FrameworkBoard
    : public platform::Cloneable<FrameworkBoard,
                                 Vesko::Engine::Utilities::Singleton<FrameworkBoard>> {};

}  // namespace Towers::Meta

using Towers::Meta::FrameworkBoard;
using Towers::Meta::ScoreBoard;

// Reads ScoreBoard::Instance() in its own creation step.
class EarlyReader : public platform::Cloneable<EarlyReader> {
public:
    ScoreBoard* seen = nullptr;
    void Awake() override { seen = ScoreBoard::Instance(); }
};

class Tutor : public platform::Cloneable<Tutor, SingletonResource<Tutor>> {
public:
    static inline int awakes = 0;
    void OnAwake() override { ++awakes; }
};

namespace {

// The log checks compare the whole text, and the class name is written with dots, so moving
// ScoreBoard to another namespace changes both messages.
const char* kDuplicate =
    "[SINGLETON] There is more than one instance of class Towers.Meta.ScoreBoard in the scene!";
const char* kMissing =
    "[SINGLETON] The class Towers.Meta.ScoreBoard could not be found in the scene!";

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and outlive each test, so they are set back here.
        ScoreBoard::awakes = 0;
        Tutor::awakes = 0;
    }
    Harness h;
    // Declared after the harness, so it is destroyed first and captures nothing logged while the
    // harness shuts down.
    LogCapture log;
};

}  // namespace

TEST_F(SingletonTest, DuplicateIsDestroyedWithAWarningAndTheFirstStays) {
    Object* first = h.scene().Create("board");
    auto* board = first->AddComponent<ScoreBoard>();
    platform::Ref<Object> second = h.scene().Create("board copy");
    second->AddComponent<ScoreBoard>();
    EXPECT_EQ(log.Count(kDuplicate), 1);
    EXPECT_EQ(log.lines().back().level, platform::LogLevel::Warning);
    EXPECT_EQ(ScoreBoard::awakes, 1) << "OnAwake only for the object that claimed the slot";
    h.RunFrames(1);
    EXPECT_FALSE(second) << "the whole duplicate object is destroyed";
    // The duplicate's destruction cleared the slot; the next access finds the first again.
    EXPECT_FALSE(ScoreBoard::HasInstance());
    // HasInstance reports only the slot, while Instance searches the scene when the slot is empty
    // and fills it again. The search succeeds here, so no missing line is logged.
    EXPECT_EQ(ScoreBoard::Instance(), board);
    EXPECT_FALSE(log.Contains(kMissing));
}

TEST_F(SingletonTest, FrameworkVariantHasTheSameDuplicateRule) {
    Object* first = h.scene().Create("fw");
    auto* board = first->AddComponent<FrameworkBoard>();
    h.scene().Create("fw copy")->AddComponent<FrameworkBoard>();
    EXPECT_TRUE(
        log.Contains("[SINGLETON] There is more than one instance of class "
                     "Towers.Meta.FrameworkBoard in the scene!"));
    h.RunFrames(1);
    EXPECT_EQ(FrameworkBoard::Instance(), board);
}

TEST_F(SingletonTest, InstanceReadBeforeItsOwnCreationStepFindsItSilently) {
    EarlyReader* reader = nullptr;
    ScoreBoard* board = nullptr;
    {
        // The batch holds back both creation steps until the scope closes. The reader then wakes
        // first, and its call to Instance finds the board in the scene and fills the slot before
        // the board itself has woken.
        platform::ActivationBatch batch;  // wakes in creation order: the reader first
        reader = h.scene().Create("reader")->AddComponent<EarlyReader>();
        board = h.scene().Create("board")->AddComponent<ScoreBoard>();
    }
    EXPECT_EQ(reader->seen, board);
    EXPECT_EQ(ScoreBoard::Instance(), board);
    EXPECT_TRUE(log.lines().empty()) << "no warning, no error";
    // The board finds itself in the slot, which is no duplicate, but it also did not claim the
    // slot. Work placed in OnAwake therefore does not run when another component reads Instance
    // first.
    EXPECT_EQ(ScoreBoard::awakes, 0) << "the slot already held it: its OnAwake is skipped";
}

TEST_F(SingletonTest, AbsentSingletonHasInstanceIsSilentInstanceLogs) {
    // HasInstance is asked first because it neither searches nor logs, so the single line counted
    // below comes from Instance alone.
    EXPECT_FALSE(ScoreBoard::HasInstance());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(ScoreBoard::Instance(), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, kMissing);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);

    // Destroying the singleton empties the slot until the next lookup.
    Object* o = h.scene().Create("board");
    o->AddComponent<ScoreBoard>();
    EXPECT_TRUE(ScoreBoard::HasInstance());
    Object::Destroy(o);
    h.RunFrames(1);
    EXPECT_FALSE(ScoreBoard::HasInstance());
}

TEST_F(SingletonTest, ResourceSingletonCopiesItsTemplateOnce) {
    // The failure is not remembered: once the template is registered, the next call succeeds.
    EXPECT_EQ(Tutor::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("[SINGLETON] The prefab Tutor could not be found in resource folder!"));

    Object* templ = platform::Templates::Create("Tutor");
    templ->AddComponent<Tutor>();
    // The registered name must equal the class's name, because Instance looks the template up by
    // it.
    platform::Templates::Register("Tutor", templ);
    Tutor* made = nullptr;
    {
        // Even inside an open batch (a scene builder), the copy's OnAwake runs once.
        platform::ActivationBatch batch;
        // Instance returns the copy while the open batch still holds back its creation step, so a
        // caller can receive an object whose OnAwake has not run.
        made = Tutor::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Tutor::awakes, 0);
    }
    // Closing the batch wakes the copy. Its OnAwake does run, unlike that of a ScoreBoard found
    // early by a reader.
    EXPECT_EQ(Tutor::awakes, 1);
    EXPECT_EQ(Tutor::Instance(), made);
    EXPECT_NE(made->gameObject(), templ);
    EXPECT_EQ(made->gameObject()->scene(), &h.scene());
    EXPECT_EQ(Tutor::awakes, 1);
}

TEST(TypeNameTest, DottedFullNameAndShortName) {
    EXPECT_EQ(TypeName::Of<Towers::Meta::ScoreBoard>(), "Towers.Meta.ScoreBoard");
    EXPECT_EQ(TypeName::Of<Tutor>(), "Tutor");
    EXPECT_EQ(TypeName::ShortOf<Towers::Meta::ScoreBoard>(), "ScoreBoard");
    // Only the namespace before the angle bracket is removed. Cutting at the last dot would leave
    // "D>" here.
    EXPECT_EQ(TypeName::WithoutNamespace("A.B.Box<C.D>"), "Box<C.D>");
}

// ---- data assets ----

namespace A::B {

// The namespace matters to the path checks: a database is found by its short name, Database/Shop,
// while a SingletonSO asset is found by its full name, A.B.Palette.
class Shop : public Vesko::Engine::Database::DataAssetDatabase<Shop> {
public:
    // Static, and nothing resets it or unloads Shop, so the expected count of 1 needs a process in
    // which Shop has not been loaded before.
    static inline int initializations = 0;
    int price = 0;
    template <class V>
    void Fields(V& v) {
        // The key must match the one in the JSON file; loading passes a visitor through Fields to
        // fill the member.
        v("price", price);
    }

protected:
    void OnInitialize() override { ++initializations; }
};

class Missing : public Vesko::Engine::Database::DataAssetDatabase<Missing> {
public:
    template <class V>
    void Fields(V&) {}
};

class Broken : public Vesko::Engine::Database::DataAssetDatabase<Broken> {
public:
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v("level", level);
    }
};

class Palette : public Tarvo::InGame::Singleton::SingletonSO<Palette> {
public:
    // Counts loads through OnEnable and unloads through OnDestroy, which shows whether a reload
    // really made a new object.
    static inline int enables = 0;
    static inline int destroys = 0;
    std::string name;
    template <class V>
    void Fields(V& v) {
        v("name", name);
    }

protected:
    void OnEnable() override { ++enables; }
    void OnDestroy() override { ++destroys; }
};

}  // namespace A::B

namespace {

// An assets folder of its own; counts every file read.
class DataAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Assets::SetRoot(dir.Path());
        // The reader captures this fixture, so TearDown must replace it before the fixture is
        // destroyed; otherwise a later read would call into a dead object.
        platform::Assets::SetReader([this](const std::string& path) -> std::optional<std::string> {
            // Counted before the file is opened, so attempts on absent files count too.
            ++reads;
            std::ifstream in(path);
            if (!in) return std::nullopt;
            return std::string(std::istreambuf_iterator<char>(in), {});
        });
    }
    void TearDown() override {
        platform::Assets::SetReader({});
        platform::Assets::SetRoot("");
    }
    void Write(const std::string& relative, const std::string& text) {
        auto path = std::filesystem::path(dir.Path()) / relative;
        // An asset such as Database/Shop.json sits in a subfolder that a fresh temporary directory
        // does not have.
        std::filesystem::create_directories(path.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is in the file
        // before a test loads it.
        std::ofstream(path) << text;
    }
    platform::TemporaryDataDirectory dir;
    LogCapture log;
    int reads = 0;
};

}  // namespace

TEST_F(DataAssetTest, DatabaseLoadsFromItsShortNameOnceAndInitializesOnce) {
    EXPECT_EQ(A::B::Shop::dataPath(), "Database/Shop");
    Write("Database/Shop.json", R"({"price": 250})");
    // Initialized only reports: asking it does not load the asset.
    EXPECT_FALSE(A::B::Shop::Initialized());
    A::B::Shop* shop = A::B::Shop::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->price, 250);
    EXPECT_EQ(A::B::Shop::Instance(), shop);
    EXPECT_TRUE(A::B::Shop::Initialized());
    // Two calls to Instance cost one read. This is checked before Missing is requested, since that
    // attempt could add to the count.
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(A::B::Shop::initializations, 1);

    EXPECT_EQ(A::B::Missing::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[DATABASE] The asset Database/Missing no found!"));
}

TEST_F(DataAssetTest, AssetSingletonLoadsByFullNameAndReloadsAfterUnload) {
    EXPECT_EQ(A::B::Palette::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("[SINGLETON] The asset A.B.Palette could not be found in resource folder!"));

    // Written after a failed lookup on purpose: a missing asset is looked for again at the next
    // call.
    Write("A.B.Palette.json", R"({"name": "warm"})");
    A::B::Palette* palette = A::B::Palette::Instance();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->name, "warm");
    EXPECT_EQ(A::B::Palette::Instance(), palette);
    EXPECT_EQ(A::B::Palette::enables, 1);

    A::B::Palette::Unload();
    EXPECT_FALSE(A::B::Palette::HasInstance());
    EXPECT_EQ(A::B::Palette::destroys, 1);
    // Unload destroyed the object behind palette, so that pointer must not be used any more.
    // Instance loads the file afresh, which brings the second OnEnable.
    ASSERT_NE(A::B::Palette::Instance(), nullptr);
    EXPECT_EQ(A::B::Palette::enables, 2);
    // Leaves the static slot empty, so no palette from this temporary folder remains for later
    // tests.
    A::B::Palette::Unload();
}

TEST_F(DataAssetTest, BrokenAssetFileIsLoggedAndTreatedAsMissing) {
    // The JSON stops where the value should be. The parse failure logs the file's path, then the
    // usual missing-asset line follows, and the caller gets nullptr just as for an absent file.
    Write("Database/Broken.json", "{ \"level\": ");
    EXPECT_EQ(A::B::Broken::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("Database/Broken.json"));
    EXPECT_TRUE(log.Contains("[DATABASE] The asset Database/Broken no found!"));
}
