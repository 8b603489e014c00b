// An open reward screen allocates nothing per frame while it only waits: the wheel turning
// idly under its free-spin countdown, the quest list under its countdown to tomorrow, the
// calendar and the cards at rest.

#include "meta/RewardScreenFixture.h"
#include "meta/daily/DailyFrame.h"
#include "meta/lucky/LuckyPrizeFrame.h"
#include "meta/quests/QuestFrame.h"
#include "meta/spin/SpinFrame.h"

#include "support/CountingAllocator.h"

namespace {

class RewardSteady : public RewardScreenFixture {
protected:
    template <class F>
    long AllocationsWhileOpen() {
        F* frame = Open<F>(2);  // warm up: popped in, every label laid out, every buffer grown
        long n = alloc_count::During([&] { h.RunFor(3); });
        frame->Hide(nullptr, true);
        h.RunFrames(1);
        return n;
    }
};

TEST_F(RewardSteady, AnOpenRewardScreenAllocatesNothingPerFrame) {
    EXPECT_EQ(AllocationsWhileOpen<SpinFrame>(), 0) << "the wheel";
    EXPECT_EQ(AllocationsWhileOpen<QuestFrame>(), 0) << "the quests";
    EXPECT_EQ(AllocationsWhileOpen<DailyFrame>(), 0) << "the calendar";
    EXPECT_EQ(AllocationsWhileOpen<LuckyPrizeFrame>(), 0) << "the cards";
}

}  // namespace
