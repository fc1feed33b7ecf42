#pragma once
// The keys of the values the game stores in the settings file. They are the file's format: a key
// renamed here would lose every player's stored choice.
namespace Baizora::SettingKey {

// The game the menu last chose: 0 eight-ball, 1 nine-ball.
inline constexpr char kGameType[] = "GameType";
// The menu's choice of opponent, an index into its list of opponents.
inline constexpr char kEnemy[] = "Enemy";
// How many seats of the next match people and the computer take.
inline constexpr char kHumans[] = "nomHumans";
inline constexpr char kComputers[] = "nomAI";
// The sound: 1 on, 0 off.
inline constexpr char kAudioVolume[] = "AudioVolume";

}  // namespace Baizora::SettingKey
