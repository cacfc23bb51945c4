// Paths of this build tree, baked in at configure time (see CMakeLists.txt).
#pragma once

namespace quorl::cli {

// The frame-0 captures that quorl import-map reads by default.
inline constexpr const char* kRawMapsDir = QUORL_RAW_MAPS_DIR "/bwapi4j-4.2.0";
// The committed .qmap files.
inline constexpr const char* kMapsDir = QUORL_MAPS_DIR;
// The Quorl module built in this tree: player 1 unless told otherwise.
inline constexpr const char* kQuorlModule = QUORL_MODULE_PATH;

}  // namespace quorl::cli
