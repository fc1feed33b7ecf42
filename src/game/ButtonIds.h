#pragma once
// The ids of the on-screen buttons, as the screen templates name them and as the hub's button
// presses carry them; the strings are what content and --press use, so they do not change.
namespace Baizora::ButtonId {

// The main menu and its panels.
inline constexpr char kSinglePlayer[] = "SinglePlayer";
inline constexpr char k8Ball[] = "8BallButton";
inline constexpr char k9Ball[] = "9BallButton";
inline constexpr char kPlayer2Toggle[] = "Player2Toggle";
inline constexpr char kConfigBack[] = "ConfigBack";
inline constexpr char kStartGame[] = "StartGame";
inline constexpr char kOptions[] = "Options";
inline constexpr char kOptionsBack[] = "OptionsBack";
inline constexpr char kGraphicsToggle[] = "GraphicsToggle";
// The demonstration game behind the menu.
inline constexpr char kGameToggle[] = "GameToggle";
// A match's screen, its pause panel and its game-over panel.
inline constexpr char kViewToggle[] = "ViewToggle";
inline constexpr char kAudioToggle[] = "AudioToggle";
inline constexpr char kPause[] = "Pause";
inline constexpr char kRestart[] = "Restart";
inline constexpr char kMainMenu[] = "Main Menu";

}  // namespace Baizora::ButtonId
