// The small helpers: the shuffle bag's cycles, time text, layer masks, enumeration values,
// checked list access, the shuffle, the tween kill helper and the keep-across-scenes mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/CharID.h"
#include "data/ItemID.h"
#include "foundation/utilities/Extentions.h"
#include "foundation/utilities/GameAction.h"
#include "foundation/utilities/KeepAcrossScenes.h"
#include "foundation/utilities/LayerHelper.h"
#include "foundation/utilities/Logs.h"
#include "foundation/utilities/ShuffleBag.h"
#include "meta/quests/QuestID.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"

// Three draws are checked against the three items as multisets, so order is free but a repeated or
// missing item fails. Four passes run on one bag with no refill, so the bag has to begin each new
// cycle by itself.
TEST(ShuffleBagTest, EachCycleDealsEveryItemOnce) {
    platform::Random::InitState(7);
    const std::vector<std::string> items = {"axe", "bow", "club"};
    auto bag = ShuffleBag<std::string>(std::span<const std::string>(items));
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::multiset<std::string> dealt;
        for (int i = 0; i < 3; ++i)
            dealt.insert(bag.Next());
        EXPECT_EQ(dealt, std::multiset<std::string>(items.begin(), items.end()))
            << "cycle " << cycle;
    }
    // Dealing does not use the items up: after twelve draws the count is still three.
    EXPECT_EQ(bag.Count(), 3);
}

// A bag with nothing to deal gives the value-initialised item, 0 for int, however often it is
// asked.
TEST(ShuffleBagTest, EmptyOrEmptiedBagDealsTheDefaultValue) {
    ShuffleBag<int> empty;
    EXPECT_EQ(empty.Next(), 0);
    EXPECT_EQ(empty.Next(), 0);

    // One draw before Clear leaves the bag part-way through a cycle, the state in which an old
    // position could outlive the items.
    ShuffleBag<int> bag{4, 5, 6};
    bag.Next();
    bag.Clear();
    EXPECT_EQ(bag.Next(), 0) << "no stale cursor after Clear";
    bag.Add(9);
    // A bag of one item deals it on each draw, since each draw is a whole cycle.
    EXPECT_EQ(bag.Next(), 9);
    EXPECT_EQ(bag.Next(), 9);
}

// The bag is two draws into a cycle of four when 2 is removed. The next three draws must still
// give 1, 3 and 4, whichever two were dealt before, so a removal restarts the cycle instead of
// finishing the old one.
TEST(ShuffleBagTest, AddAndRemoveStartANewCycle) {
    platform::Random::InitState(3);
    ShuffleBag<int> bag{1, 2, 3, 4};
    bag.Next();
    bag.Next();
    EXPECT_TRUE(bag.Remove(2));
    EXPECT_FALSE(bag.Contains(2));
    std::multiset<int> dealt;
    for (int i = 0; i < 3; ++i)
        dealt.insert(bag.Next());
    EXPECT_EQ(dealt, (std::multiset<int>{1, 3, 4}));

    bag.Add(8);
    dealt.clear();
    for (int i = 0; i < 4; ++i)
        dealt.insert(bag.Next());
    EXPECT_EQ(dealt, (std::multiset<int>{1, 3, 4, 8}));

    platform::LogCapture log;
    bag.RemoveAt(10);  // out of range: logged, nothing removed
    EXPECT_EQ(bag.Count(), 4);
    EXPECT_EQ(log.lines().size(), 1u);
    // Four items copied from index 2 fill slots 2 to 5 of the six. No item is 0, so exactly the
    // two untouched slots at the front still hold it.
    int copy[6] = {};
    bag.CopyTo(copy, 2);
    EXPECT_EQ(std::count(copy, copy + 6, 0), 2);
}

// 3725 seconds is 1 x 3600 + 2 x 60 + 5, so 01:02:05. Hours run on past a day, 90000 giving 25,
// and a negative time reads as zero.
TEST(ExtentionsTest, HoursBySeconds) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    for (Case c : {Case{3725, "01:02:05"}, Case{90000, "25:00:00"}, Case{0, "00:00:00"},
                   Case{59, "00:00:59"}, Case{1800, "00:30:00"}, Case{-5, "00:00:00"}})
        EXPECT_EQ(Extentions::GetHoursBySeconds(c.seconds), c.text) << c.seconds;
}

// Mask 5 is binary 101, so it holds layers 0 and 2. The layer number counts by its low five bits:
// 34 acts as 2, and -1 acts as 31. A mask is everything only with all 32 bits set, which
// 0x7fffffff misses by the top one.
TEST(ExtentionsTest, LayerMasks) {
    struct Case {
        int mask, layer;
        bool has;
    };
    for (Case c : {Case{5, 2, true}, Case{5, 1, false}, Case{5, 0, true}, Case{5, 34, true},
                   Case{-1, 31, true}, Case{1 << 31, -1, true}, Case{0, 0, false}})
        EXPECT_EQ(LayerHelper::HasLayer(c.mask, c.layer), c.has) << c.mask << " / " << c.layer;
    EXPECT_TRUE(LayerHelper::IsNothing(0));
    EXPECT_TRUE(LayerHelper::IsEverything(-1));
    EXPECT_FALSE(LayerHelper::IsEverything(0x7fffffff));
}

// The sizes are fixed numbers, so a new ItemID or CharID entry means changing them here. The size
// checks are ASSERTs because the lines after them index into the list or take its ends.
TEST(ExtentionsTest, EnumerationValuesInDeclarationOrder) {
    auto items = Extentions::GetValues<ItemID>();
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items.front(), ItemID::NONE);
    EXPECT_EQ(items[3], ItemID::Skin_0);
    EXPECT_EQ(items.back(), ItemID::Armor_4);
    auto chars = Extentions::GetValues<CharID>();
    ASSERT_EQ(chars.size(), 59u);
    EXPECT_EQ(chars.back(), CharID::W_Ads);
    EXPECT_TRUE(std::is_sorted(chars.begin(), chars.end())) << "declared in number order";
    EXPECT_EQ(Extentions::GetValues<QuestID>()[5], QuestID::PASSLEVEL_500);
}

// An index past either end, or a null list, gives the element type's default: 0 for numbers, a
// null pointer for names.
TEST(ExtentionsTest, ElementCheckNull) {
    std::vector<int> numbers = {10, 20};
    std::vector<const char*> names = {"a"};
    EXPECT_EQ(Extentions::GetElementCheckNull(numbers, 1), 20);
    EXPECT_EQ(Extentions::GetElementCheckNull(numbers, 2), 0);
    EXPECT_EQ(Extentions::GetElementCheckNull(numbers, -1), 0);
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_EQ(Extentions::GetElementCheckNull<int>(nullptr, 0), 0);
    EXPECT_EQ(Extentions::GetElementCheckNull(names, 1), nullptr);
}

TEST(ExtentionsTest, ShuffleKeepsTheItemsAndFollowsTheSeed) {
    std::vector<int> base(10);
    for (int i = 0; i < 10; ++i)
        base[i] = i;
    // Each call reseeds the generator and shuffles a fresh copy, so the result depends on the seed
    // alone and base stays in order for the comparisons.
    auto shuffled = [&](unsigned seed) {
        platform::Random::InitState(seed);
        auto list = base;
        Extentions::Shuffle(list);
        return list;
    };
    auto a = shuffled(11);
    EXPECT_TRUE(std::is_permutation(a.begin(), a.end(), base.begin()));
    // A shuffle may by chance leave the order as it was; the fixed seed keeps this check from
    // varying between runs.
    EXPECT_NE(a, base);
    EXPECT_EQ(shuffled(11), a);
    std::vector<int> one = {5}, none;
    Extentions::Shuffle(one);
    Extentions::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{5});
}

// Each pass kills a running one-second call, first without completing it and then with, and the
// counter tells the two apart: 0 against 1.
TEST(ExtentionsTest, CheckKillTweenKillsWithOrWithoutCompletion) {
    platform::Harness h;
    for (bool complete : {false, true}) {
        int completed = 0;
        // The callback holds a reference to a counter local to this pass, so the tween must have
        // ended before the pass does.
        platform::Tween tween = platform::Tweens::DelayedCall(1.0f, [&] { ++completed; });
        h.RunFrames(2);
        Extentions::CheckKillTween(tween, complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(completed, complete ? 1 : 0);
        Extentions::CheckKillTween(tween, true);  // already ended: nothing
        // Two more seconds pass the original delay, so a killed call that still fired, or a
        // completion that ran twice, would show in the counter.
        h.RunFor(2);
        EXPECT_EQ(completed, complete ? 1 : 0);
    }
    // A default-made tween handle refers to nothing, and the helper has to accept it.
    platform::Tween empty;
    Extentions::CheckKillTween(empty, true);
}

// A Ref tests false once its object is gone. The new scene's setup is empty, so the only
// difference between the two objects is the component on the kept one.
TEST(KeepAcrossScenesTest, ObjectSurvivesASceneLoad) {
    platform::Harness h;
    h.engine().RegisterScene(1, "home", [](platform::Scene&) {});
    platform::Ref<platform::Object> kept = h.scene().Create("music");
    kept->AddComponent<Vesko::Engine::Utilities::KeepAcrossScenes>();
    platform::Ref<platform::Object> dropped = h.scene().Create("furniture");
    h.LoadScene(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

namespace {

// Overriding one Execute hides the base class's other forms; the using-declaration brings them
// back so that the test can call them on this type.
class Count : public Vesko::Engine::GameActions::GameAction<int> {
public:
    std::vector<int> users;
    int completions = 0;
    void Execute(int user, std::function<void()> omCompleted) override {
        users.push_back(user);
        // Calling an empty std::function throws, and the forms without a callback arrive here with
        // an empty one.
        if (omCompleted) omCompleted();
    }
    using GameAction::Execute;
};

}  // namespace

// All three short forms end in the two-argument override. Only the second names a user, so the
// others record 0 and the list is 0, 7, 0.
TEST(GameActionTest, ShortFormsPassEmptyUserAndCallback) {
    Count action;
    action.Execute();
    action.Execute(7);
    action.Execute([&] { ++action.completions; });
    EXPECT_EQ(action.users, (std::vector<int>{0, 7, 0}));
    EXPECT_EQ(action.completions, 1);
}

TEST(LogsTest, WritesAtTheMatchingLevel) {
    platform::LogCapture log;
    Logs::Log("a");
    Logs::LogWarning("b");
    Logs::LogError("c");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Info);
    EXPECT_EQ(log.lines()[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(log.lines()[2].level, platform::LogLevel::Error);
    EXPECT_TRUE(Logs::Enabled);
}
