/*
 * Gives the main window's controls fixed compile-time integers, so that code which creates a
 * control and code which looks it up share one name for its number. Lookup goes by value, so two
 * controls with one number could not be told apart; the values here are all different and a new
 * one has to be checked against every section, not just its own. The constants are inline, so many
 * source files can include them without a clash at link time, and being constexpr they also serve
 * as case labels.
 */
#pragma once

// Numbers of the main window's controls. Every control carries its number as
// the dynamic property "ctrlId" so that code and tests find it by number.
namespace halyard::ctrl {

// Command bar
inline constexpr int NewGroup = 1001;
inline constexpr int ChangePassword = 1002;
inline constexpr int Configuration = 1003;
inline constexpr int Save = 1004;
// The numbers follow no order within a section: SaveInactive is 1008 although Save is 1004 and
// Update 1005. The next free number cannot be read off the last line.
inline constexpr int SaveInactive = 1008;
inline constexpr int Update = 1005;
inline constexpr int UpdateInactive = 1110;
inline constexpr int Quit = 1006;

// Client panel
inline constexpr int GroupBox = 1044;
inline constexpr int ClientList = 1114;
inline constexpr int EditGroup = 1112;
inline constexpr int DeleteGroup = 1113;
inline constexpr int ClientStatus = 1118;
inline constexpr int GroupLogReports = 1119;
inline constexpr int AddClient = 1115;
inline constexpr int DelClient = 1116;
inline constexpr int ViewClient = 1117;
inline constexpr int ClientConfig = 1120;
// Lies far above the rest of the panel, so a test for a range such as 1112 to 1138 would miss it.
inline constexpr int ClientInformation = 9056;
inline constexpr int ClientLog = 1138;

// Media library
inline constexpr int MediaLibrary = 1023;
// The three views skip 115, so a loop that counts up from ViewPictures does not reach them all.
inline constexpr int ViewPictures = 113;
inline constexpr int ViewVideos = 114;
inline constexpr int ViewMessages = 116;
inline constexpr int RotateLeft = 1125;
inline constexpr int RotateRight = 1128;
inline constexpr int RotateConfirm = 1129;

// Schedule area
inline constexpr int Timeline = 1059;
inline constexpr int Weekly = 1060;
inline constexpr int HourRuler = 1161;
inline constexpr int SlotTabs = 1159;
inline constexpr int ModeBox = 1136;
inline constexpr int Clock = 1137;
inline constexpr int EventAdd = 1156;
inline constexpr int EventEdit = 1157;
inline constexpr int EventDel = 1158;
inline constexpr int EventList = 1160;

// Program area
inline constexpr int VideoList = 1024;
inline constexpr int PictureList = 1039;
inline constexpr int MessageList = 1037;
inline constexpr int MoveUp = 1012;
inline constexpr int DeleteEntry = 1013;
inline constexpr int MoveDown = 1014;
inline constexpr int Play = 1015;
inline constexpr int Pause = 1016;
inline constexpr int VideoPreview = 1099;
inline constexpr int MessagePreview = 1009;
inline constexpr int PicturePreview = 1100;
inline constexpr int VolumeLabel = 1089;
inline constexpr int Volume = 1095;
inline constexpr int VolumeSlider = 1097;
inline constexpr int Transition = 1142;
inline constexpr int TransitionLabel = 1144;
inline constexpr int WriteFrom = 1145;
inline constexpr int WriteFromLabel = 1146;
inline constexpr int Speed = 1139;
inline constexpr int DisplayTime = 1028;
inline constexpr int MessageRepeat = 1131;
inline constexpr int VideoRepeat = 1091;
inline constexpr int VideoType = 1087;
inline constexpr int VideoDuration = 1088;
inline constexpr int FullScreen = 1134;
inline constexpr int FullScreenLabel = 1135;

// Hidden
inline constexpr int ServerLog = 1078;
inline constexpr int NoAction = 1132;

// The message the Delete key sends: delete the selected entry.
inline constexpr int DeleteKeyMessage = 0x084C;

} // namespace halyard::ctrl
