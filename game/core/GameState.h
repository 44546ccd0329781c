/*
 * Numbers and names the steps of a level's flow. StateController holds the current one and turns
 * each value except None into its own event.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace petri {

// The level's flow. LevelUpScreen and StartScreen are declared but never entered.
enum class GameState : std::int32_t {
    // The starting value of StateController, which has no event.
    None = 0,
    LevelUpScreen = 1,
    StartScreen = 2,
    StartWave = 3,
    Game = 4,
    Win = 5,
    Revive = 6,
    Lose = 7,
    WaveChange = 8,
    WaveCompleted = 9,
    LevelEnd = 10,
    Unlock = 11,
};

// A new state needs a row here for its name and a case in StateController::EventOf, or entering it
// raises only OnGameStateChanged.
template <>
struct EnumTable<GameState> {
    static constexpr std::pair<GameState, std::string_view> entries[] = {
        {GameState::None, "None"},
        {GameState::LevelUpScreen, "LevelUpScreen"},
        {GameState::StartScreen, "StartScreen"},
        {GameState::StartWave, "StartWave"},
        {GameState::Game, "Game"},
        {GameState::Win, "Win"},
        {GameState::Revive, "Revive"},
        {GameState::Lose, "Lose"},
        {GameState::WaveChange, "WaveChange"},
        {GameState::WaveCompleted, "WaveCompleted"},
        {GameState::LevelEnd, "LevelEnd"},
        {GameState::Unlock, "Unlock"},
    };
};

}  // namespace petri
