#pragma once
// Every key of the preference store, with its type. Components read and write the
// store directly by these literals at the moment they need a value; there is no
// save object. Level numbers are 1-based (driving and tank 1..10, anti-aircraft 1..5).
#include <string_view>

#include "engine/prefs/Prefs.h"

namespace sc::keys {

struct Key {
  const char* name;
  PrefType type;
  constexpr operator const char*() const { return name; }
  constexpr operator std::string_view() const { return name; }
};

// Mode and level hand-over (menu -> gameplay).
inline constexpr Key IsJeepLevel{"IsJeepLevel", PrefType::Int};
inline constexpr Key IsTankLevel{"IsTankLevel", PrefType::Int};
inline constexpr Key IsAALevel{"IsAALevel", PrefType::Int};
inline constexpr Key selectedJeepLevel{"selectedJeepLevel", PrefType::Int};
inline constexpr Key selectedTankLevel{"selectedTankLevel", PrefType::Int};
inline constexpr Key selectedAALevel{"selectedAALevel", PrefType::Int};
inline constexpr Key selectedCPLevel{"selectedCPLevel", PrefType::Int};
inline constexpr Key selectedAILevel{"selectedAILevel", PrefType::Int};
inline constexpr Key ModeSelect{"ModeSelect", PrefType::Int};
inline constexpr Key SelectedVehicle{"SelectedVehicle", PrefType::Int};

// Level progress, one set per mode.
inline constexpr Key HighestJeepLevelCleared{"HighestJeepLevelCleared", PrefType::Int};
inline constexpr Key HighestTankLevelCleared{"HighestTankLevelCleared", PrefType::Int};
inline constexpr Key HighestAALevelCleared{"HighestAALevelCleared", PrefType::Int};
inline constexpr Key CurrentJeepLevelCleared{"CurrentJeepLevelCleared", PrefType::Int};
inline constexpr Key CurrentTankLevelCleared{"CurrentTankLevelCleared", PrefType::Int};
inline constexpr Key CurrentAALevelCleared{"CurrentAALevelCleared", PrefType::Int};
inline constexpr Key LevelCleared{"LevelCleared", PrefType::Int};

// Coins and vehicles (a vehicle's ownership key is its data asset's name).
inline constexpr Key Coins{"Coins", PrefType::Int};

// Special vehicle unlock progress.
inline constexpr Key ClearedLevels{"ClearedLevels", PrefType::Int};
inline constexpr Key SpecialUnlockIndex{"SpecialUnlockIndex", PrefType::Int};

// Daily reward.
inline constexpr Key LastReward{"LastReward", PrefType::Int};
inline constexpr Key LastRewardTime{"LastRewardTime", PrefType::String};
inline constexpr Key DebugTime{"DebugTime", PrefType::Int};

// Settings.
inline constexpr Key Controls{"Controls", PrefType::Int};
inline constexpr Key CameraSensitivity{"CameraSensitivity", PrefType::Float};
inline constexpr Key MusicVolume{"MusicVolume", PrefType::Float};
inline constexpr Key SfxVolume{"SfxVolume", PrefType::Float};

// First run and consent.
inline constexpr Key FirstStart{"FirstStart", PrefType::Int};
inline constexpr Key PolicyAccepted{"PolicyAccepted", PrefType::Int};

inline constexpr Key kAll[] = {
    IsJeepLevel,
    IsTankLevel,
    IsAALevel,
    selectedJeepLevel,
    selectedTankLevel,
    selectedAALevel,
    selectedCPLevel,
    selectedAILevel,
    ModeSelect,
    SelectedVehicle,
    HighestJeepLevelCleared,
    HighestTankLevelCleared,
    HighestAALevelCleared,
    CurrentJeepLevelCleared,
    CurrentTankLevelCleared,
    CurrentAALevelCleared,
    LevelCleared,
    Coins,
    ClearedLevels,
    SpecialUnlockIndex,
    LastReward,
    LastRewardTime,
    DebugTime,
    Controls,
    CameraSensitivity,
    MusicVolume,
    SfxVolume,
    FirstStart,
    PolicyAccepted,
};

}  // namespace sc::keys
