// A level file: any bytes read as a level or are refused, and a level read is laid out as
// towers and searched for a win (the search held to a small budget).
#include "FuzzKit.h"
#include "Solver.h"
#include "data/LevelData.h"
#include "platform/system/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog quiet;
    LevelData level;
    if (!platform::Json::Read(fuzz::Text(data, size), level, "LevelData/Level_5.json")) return 0;
    levelcheck::Board board = levelcheck::Board::FromLevel(level, 5);
    if (board.Errors().empty()) (void)levelcheck::Solver(board, 10000).Solve();
    return 0;
}
