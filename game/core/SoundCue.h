/*
 * Lists the sound cues and their names. The names do real work: SoundBank walks the table to check
 * that each cue has a sound, and stores the rendered sounds in the mixer under these texts.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// What the player hears: each cue is the name of one sound of the sound bank.
enum class SoundCue {
    ShotGun,
    ShotShotgun,
    ShotRocket,
    Bomb,
    Freeze,
    Melee,
    Hit,
    Kill,
    Coin,
    Merge,
    WaveStart,
    WaveEnd,
    Win,
    Lose,
    Tap,
    Music,
};

// A cue without a row here would escape the sound bank's check, so a new cue needs both a row and
// a sound in the bank.
template <>
struct EnumTable<SoundCue> {
    static constexpr std::pair<SoundCue, std::string_view> entries[] = {
        {SoundCue::ShotGun, "ShotGun"},     {SoundCue::ShotShotgun, "ShotShotgun"},
        {SoundCue::ShotRocket, "ShotRocket"}, {SoundCue::Bomb, "Bomb"},
        {SoundCue::Freeze, "Freeze"},       {SoundCue::Melee, "Melee"},
        {SoundCue::Hit, "Hit"},             {SoundCue::Kill, "Kill"},
        {SoundCue::Coin, "Coin"},           {SoundCue::Merge, "Merge"},
        {SoundCue::WaveStart, "WaveStart"}, {SoundCue::WaveEnd, "WaveEnd"},
        {SoundCue::Win, "Win"},             {SoundCue::Lose, "Lose"},
        {SoundCue::Tap, "Tap"},             {SoundCue::Music, "Music"},
    };
};

}  // namespace petri
