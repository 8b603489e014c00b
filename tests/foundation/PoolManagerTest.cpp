// Both pool managers: automatic pools, growth, first-in first-out reuse, giving back, untracked
// copies, the two ways of destroying a pool, and silence without a manager.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/pool/PoolExtension.h"
#include "foundation/pool/VeskoPoolExtension.h"
#include "platform/core/Harness.h"
#include "platform/system/Log.h"

using platform::Object;
using platform::Ref;

namespace {

// Hears both managers; each counts separately.
class Spark : public platform::Cloneable<Spark>, public IPoolable, public Vesko::Engine::IPoolable {
public:
    // The counters belong to each copy. One override answers both IPoolable bases, so a count
    // rises whichever manager makes the call.
    int spawned = 0;
    int recycled = 0;
    int awakes = 0;
    void Awake() override { ++awakes; }
    void OnSpawned() override { ++spawned; }
    void OnRecycled() override { ++recycled; }
};

// The manager component has to be in the scene before a test calls PoolManager, because without
// one the calls do nothing. The fixture keeps the manager's object, since its transform is the
// expected parent of waiting copies.
class PoolManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        manager = h.scene().Create("pools");
        manager->AddComponent<PoolManager>();
        templ = platform::Templates::Create("spark");
        templ->AddComponent<Spark>();
    }
    platform::Harness h;
    Object* manager = nullptr;
    Object* templ = nullptr;
};

}  // namespace

// Asking with autoPool for a template that has no pool creates one of four copies and hands out
// the first, which leaves 4 - 1 = 3 waiting.
TEST_F(PoolManagerTest, AutoPoolMakesFourAndHandsOutOne) {
    Object* copy = PoolManager::Spawned(templ, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(PoolManager::IsPooled(templ));
    EXPECT_EQ(PoolManager::GetSpawnedCount(templ), 1);
    EXPECT_EQ(PoolManager::GetRecycledCount(templ), 3);
    EXPECT_EQ(PoolManager::GetTotalCount(templ), 4);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_TRUE(PoolManager::IsPooling(copy));
    EXPECT_EQ(PoolManager::GetTemplate(copy), templ);
    auto* spark = copy->GetComponent<Spark>();
    EXPECT_EQ(spark->spawned, 1);
    EXPECT_EQ(spark->awakes, 1);
    // Waiting copies are inactive from the start, so Awake is put off until a copy is first handed
    // out.
    for (Object* waiting : PoolManager::GetAllRecycled(templ)) {
        EXPECT_FALSE(waiting->activeSelf());
        EXPECT_EQ(waiting->transform().parent(), &manager->transform());
        EXPECT_EQ(waiting->GetComponent<Spark>()->awakes, 0) << "waiting copies have not woken";
    }
    auto all = PoolManager::GetAllPooling(templ);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all.front(), copy) << "handed-out copies first";
}

TEST_F(PoolManagerTest, DryPoolGrowsByOneCopyAtTheTopLevel) {
    std::vector<Object*> copies;
    // The first call makes the pool of four, calls two to four empty it, and the fifth finds
    // nothing waiting. The pool then grows by one copy, to 5, rather than by another batch.
    for (int i = 0; i < 5; ++i)
        copies.push_back(PoolManager::Spawned(templ, true));
    EXPECT_EQ(PoolManager::GetTotalCount(templ), 5);
    EXPECT_EQ(PoolManager::GetSpawnedCount(templ), 5);
    EXPECT_EQ(PoolManager::GetRecycledCount(templ), 0);
    EXPECT_EQ(copies[4]->transform().parent(), nullptr) << "made fresh, not under the pool";
    EXPECT_EQ(PoolManager::GetAllSpawned(templ), copies) << "hand-out order";
}

TEST_F(PoolManagerTest, GivenBackCopiesAreReusedFirstInFirstOut) {
    Object* a = PoolManager::Spawned(templ, true);
    Object* b = PoolManager::Spawned(templ, true);
    Object* c = PoolManager::Spawned(templ, true);
    // All four copies are taken so that nothing is waiting. A leftover copy would stand ahead of b
    // and a in the queue and be handed out before them.
    Object* d = PoolManager::Spawned(templ, true);
    b->transform().localPosition = {3, 4, 0};
    // b goes back before a although a was handed out first, so the checks below tell order of
    // return from order of handing out.
    PoolManager::Recycle(b);
    PoolManager::Recycle(a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->transform().parent(), &manager->transform());
    EXPECT_EQ(b->transform().GetPosition(), platform::Vector3(3, 4, 0)) << "world position kept";
    EXPECT_EQ(b->GetComponent<Spark>()->recycled, 1);
    // IsPooling means handed out at this moment, not owned by a pool: b still belongs to the pool
    // here, but it is waiting.
    EXPECT_FALSE(PoolManager::IsPooling(b));
    EXPECT_EQ(PoolManager::GetSpawnedCount(templ), 2);
    EXPECT_EQ(PoolManager::GetRecycledCount(templ), 2);

    EXPECT_EQ(PoolManager::Spawned(templ, true), b);
    EXPECT_EQ(PoolManager::Spawned(templ, true), a);
    // OnSpawned runs at every hand-out, so state that must be fresh for each use belongs there
    // rather than in Awake.
    EXPECT_EQ(b->GetComponent<Spark>()->spawned, 2);
    EXPECT_EQ(PoolManager::GetTotalCount(templ), 4) << "no new copy while some were waiting";
    (void)c;
    (void)d;
}

TEST_F(PoolManagerTest, RecyclingTwiceOrAnUntrackedCopyDestroysIt) {
    Object* pooled = PoolManager::Spawned(templ, true);
    PoolManager::Recycle(pooled);
    PoolManager::Recycle(pooled);  // no longer handed out: destroyed
    Object* other = h.scene().Create("loose");
    PoolManager::Recycle(other);

    Object* plainTemplate = platform::Templates::Create("plain");
    // With autoPool false and no pool for the template, the caller gets a plain copy that no pool
    // knows, so recycling it can only destroy it.
    Object* untracked = PoolManager::Spawned(plainTemplate, false);
    ASSERT_NE(untracked, nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(plainTemplate)) << "no pool without autoPool";
    EXPECT_FALSE(PoolManager::IsPooling(untracked));
    PoolManager::Recycle(untracked);

    // The references are bound before the frame runs, while the raw pointers still name live
    // objects. After the frame only the references can tell that the objects are gone.
    Ref<Object> refs[] = {pooled, other, untracked};
    h.RunFrames(1);
    for (auto& r : refs)
        EXPECT_FALSE(r);
    // The destroyed waiting copy is skipped when the pool hands out again.
    Object* next = PoolManager::Spawned(templ, true);
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, pooled);
    // The cast gives the argument the type Object*, which a bare nullptr lacks.
    PoolManager::Recycle(static_cast<Object*>(nullptr));  // nothing
}

// wholePool selects DestroyPool over Destroy, and stillPooled is the expected IsPooled afterwards.
// Destroy removes the copies but keeps the template's empty pool; DestroyPool drops the pool as
// well.
struct DestroyCase {
    const char* name;
    bool wholePool;
    bool stillPooled;
};

class PoolDestroyTest : public PoolManagerTest,
                        public ::testing::WithParamInterface<DestroyCase> {};

TEST_P(PoolDestroyTest, EveryCopyGoes) {
    Object* out = PoolManager::Spawned(templ, true);
    Ref<Object> handedOut = out;
    // The list must be collected before the pool is destroyed, because afterwards the manager has
    // no copies left to report. It holds the handed-out copy and the three waiting ones.
    std::vector<Ref<Object>> all;
    for (Object* o : PoolManager::GetAllPooling(templ))
        all.emplace_back(o);
    if (GetParam().wholePool)
        PoolManager::DestroyPool(templ);
    else
        PoolManager::Destroy(templ);
    EXPECT_EQ(PoolManager::IsPooled(templ), GetParam().stillPooled);
    // The manager's count is zero at once, before a frame has run; the objects themselves are
    // checked only after the frame.
    EXPECT_EQ(PoolManager::GetTotalCount(templ), 0);
    h.RunFrames(1);
    for (auto& r : all)
        EXPECT_FALSE(r);
    EXPECT_FALSE(handedOut);
    EXPECT_TRUE(platform::Ref<Object>(templ)) << "the template itself stays";
}

// GoogleTest builds test names from these strings, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Ways, PoolDestroyTest,
                         ::testing::Values(DestroyCase{"Destroy", false, true},
                                           DestroyCase{"DestroyPool", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This test stays off the fixture, whose SetUp would add a manager. Callers must expect nullptr
// from Spawned even with autoPool set.
TEST(PoolWithoutManagerTest, EveryOperationIsANeutralNoOpAndSilent) {
    platform::Harness h;
    platform::LogCapture log;
    Object* templ = platform::Templates::Create("spark");
    PoolManager::CreatePool(templ, 3);
    EXPECT_EQ(PoolManager::Spawned(templ, true), nullptr);
    EXPECT_FALSE(PoolManager::IsPooled(templ));
    EXPECT_EQ(PoolManager::GetTotalCount(templ), 0);
    EXPECT_TRUE(PoolManager::GetAllPooling(templ).empty());
    PoolManager::DestroyPool(templ);
    PoolManager::Destroy(templ);
    EXPECT_TRUE(log.lines().empty());
    // Recycling without a manager still removes the object: it cannot be a pooled copy.
    Ref<Object> loose = h.scene().Create("loose");
    PoolManager::Recycle(loose.Get());
    h.RunFrames(1);
    EXPECT_FALSE(loose);
}

TEST(VeskoPoolManagerTest, TypedFormsAndExtensionsOnTheFrameworkManager) {
    platform::Harness h;
    h.scene().Create("pools")->AddComponent<Vesko::Engine::PoolManager>();
    using Vesko::Engine::PoolExtension;
    using VPool = Vesko::Engine::PoolManager;
    Object* templ = platform::Templates::Create("spark");
    Spark* sparkTemplate = templ->AddComponent<Spark>();

    VPool::CreatePool(sparkTemplate, 2);
    EXPECT_TRUE(VPool::IsPooled(sparkTemplate));
    EXPECT_FALSE(PoolManager::IsPooled(templ)) << "the game's manager is a different pool";
    // The pool already exists, so autoPool false changes nothing: the copy still comes from the
    // pool and is counted as handed out.
    Spark* spark = PoolExtension::Spawn(sparkTemplate, false);
    ASSERT_NE(spark, nullptr);
    EXPECT_NE(spark, sparkTemplate);
    EXPECT_EQ(spark->spawned, 1);
    EXPECT_TRUE(VPool::IsPooling(spark));
    EXPECT_EQ(VPool::GetSpawnedCount(sparkTemplate), 1);
    PoolExtension::Recycle(spark);
    EXPECT_EQ(spark->recycled, 1);
    // Two copies were made, one went out and came back, so 1 + 1 = 2 are waiting again.
    EXPECT_EQ(VPool::GetRecycledCount(sparkTemplate), 2);
    VPool::DestroyPool(sparkTemplate);
    EXPECT_FALSE(VPool::IsPooled(sparkTemplate));
}

// The typed form takes a component of the template and returns the same component on the copy. The
// given parent lasts only while the copy is out: recycling moves it back under the manager.
TEST_F(PoolManagerTest, ExtensionSpawnUnderAParent) {
    Object* holder = h.scene().Create("holder");
    Spark* spark = PoolExtension::Spawn(templ->GetComponent<Spark>(), &holder->transform(), true);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform().parent(), &holder->transform());
    PoolExtension::Recycle(spark);
    EXPECT_EQ(spark->transform().parent(), &manager->transform());
}
