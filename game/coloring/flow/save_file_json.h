// The coloring save file "ZaverUdodSaveData.json": compact JSON, keys in a fixed order:
//   {"categoryDatas":{"Vehicle":{"levelSavedDatas":{"7":{"category":0,"level":7,
//     "zaverUdodedDatas":{"12":{"elementIndex":12,"colorHex":"FF0000FF"}}}}}}}
//
// Reading is forgiving: a file cut short keeps the records before the cut, and a record of the wrong
// type, an unknown category, a level or element number out of range or a colour that does not parse
// is left out while every other record is kept. Such a file is reported as not clean, so that the
// caller can keep it aside before writing the records that survived.
#pragma once

#include <string>
#include <string_view>

#include "game/coloring/flow/saved_progress.h"

namespace game {

inline constexpr int MAX_SAVED_LEVEL = 9999;  // level files are numbered with four digits

struct SaveFileRead {
    FillColorPlayerData data;
    bool clean = true;    // every byte was read and every record kept
    std::string problem;  // the first thing that was wrong, for the log
};

SaveFileRead ReadSaveFile(std::string_view text);
std::string WriteSaveFile(const FillColorPlayerData& data);

}  // namespace game
