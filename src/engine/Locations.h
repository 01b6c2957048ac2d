#pragma once

namespace fendrel::location {

// The location texts that name a routine in a failure report. Each ends with one blank.
inline constexpr const char* kStartSplitting = "in Shardex2021/08/31.Form1.PushButton2_Click ";
inline constexpr const char* kSplitByLines = "in Shardex2021/08/31.Split1.ShardexByLinesFSO ";
inline constexpr const char* kSaveStringToFile = "in Shardex2021/08/31.RFTSFSO.SaveStringToFileFSO ";
inline constexpr const char* kReadFirstString = "in Shardex2021/08/31.Main.ReadFirstStringFSO ";
inline constexpr const char* kClearList = "in Shardex2021/08/31.Form1.PushButton3_Click ";
inline constexpr const char* kAddFiles = "in Shardex2021/08/31.Form1.PushButton1_Click ";
inline constexpr const char* kAddAllFilesInFolder = "in Shardex2021/08/31.Form1.PushButton4_Click ";
inline constexpr const char* kGetSubDirectories = "in CorvidTitle2021/08/31.AddFolder.GetSubDirectories2016 ";
inline constexpr const char* kHeaderHelp = "in Shardex2021/08/31.Form1.PushButton6_Click ";
inline constexpr const char* kBrowseOutputFolder = "in Shardex2021/08/31.Form1.PushButton15_Click ";
inline constexpr const char* kFormLoad = "in Shardex2021/08/31.Form1.Form_Load ";
inline constexpr const char* kLoadSamples = "in Shardex2021/08/31.Form1.PushButton5_Click ";
// Files and folders dropped on the list: reported so that a failing path never ends the drop.
inline constexpr const char* kDropFiles = "in Shardex2021/08/31.Form1.ListView1_OLEDragDrop ";

}  // namespace fendrel::location
