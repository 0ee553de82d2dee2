#pragma once
// The update program: finds the installed game through the install entry, asks, and copies every regular
// file of the folder "patch" beside the program into the install folder, all or nothing, never while the game
// runs (it holds the game's one-instance lock from before the question to its end). It talks to the user
// through services.dialogs only (boxes, or their texts alone for --yes); causes go to standard error and the
// log. Main thread only.

#include "updater/InstallEntry.h"
#include "updater/UpdateDialogs.h"
#include "updater/UpdateFiles.h"

#include <optional>
#include <string>

// Exit codes of the update program.
inline constexpr int kUpdateApplied = 0;
inline constexpr int kUpdateDeclined = 1; // answered no, or the question could not be shown
// not installed, install folder unknown, refused or another user's, the game running, no patch, copy failed
// (undone or not)
inline constexpr int kUpdateFailed = 2;

// The message texts (Shift-JIS).
namespace UpdateText {
// clang-format off
// "Duskwillowsがインストールされていません"
inline constexpr char kNotInstalled[] =
    "\x44\x75\x73\x6B\x77\x69\x6C\x6C\x6F\x77\x73\x82\xAA\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83"
    "\x8B\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xDC\x82\xB9\x82\xF1";
// "Duskwillowsがインストールされているフォルダが不明です"
inline constexpr char kFolderUnknown[] =
    "\x44\x75\x73\x6B\x77\x69\x6C\x6C\x6F\x77\x73\x82\xAA\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83"
    "\x8B\x82\xB3\x82\xEA\x82\xC4\x82\xA2\x82\xE9\x83\x74\x83\x48\x83\x8B\x83\x5F\x82\xAA\x95\x73\x96"
    "\xBE\x82\xC5\x82\xB7";
// "アップデートパッチを適用しますか？\n適用すると Ver1.00 のセーブデータはつかえなくなります"
inline constexpr char kQuestion[] =
    "\x83\x41\x83\x62\x83\x76\x83\x66\x81\x5B\x83\x67\x83\x70\x83\x62\x83\x60\x82\xF0\x93\x4B\x97\x70"
    "\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81\x48\x0A\x93\x4B\x97\x70\x82\xB7\x82\xE9\x82\xC6\x20\x56\x65"
    "\x72\x31\x2E\x30\x30\x20\x82\xCC\x83\x5A\x81\x5B\x83\x75\x83\x66\x81\x5B\x83\x5E\x82\xCD\x82\xC2"
    "\x82\xA9\x82\xA6\x82\xC8\x82\xAD\x82\xC8\x82\xE8\x82\xDC\x82\xB7";
// "アップデートに失敗しました"
inline constexpr char kFailed[] =
    "\x83\x41\x83\x62\x83\x76\x83\x66\x81\x5B\x83\x67\x82\xC9\x8E\xB8\x94\x73\x82\xB5\x82\xDC\x82\xB5"
    "\x82\xBD";
// "アップデートが完了しました"
inline constexpr char kCompleted[] =
    "\x83\x41\x83\x62\x83\x76\x83\x66\x81\x5B\x83\x67\x82\xAA\x8A\xAE\x97\xB9\x82\xB5\x82\xDC\x82\xB5"
    "\x82\xBD";
// "エラー"
inline constexpr char kError[] =
    "\x83\x47\x83\x89\x81\x5B";
// "確認"
inline constexpr char kConfirm[] =
    "\x8A\x6D\x94\x46";
// "コピーしなかったもの："
inline constexpr char kSkipped[] =
    "\x83\x52\x83\x73\x81\x5B\x82\xB5\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x82\xE0\x82\xCC\x81\x46";
// "インストールフォルダの所有者が実行中のユーザーではありません"
inline constexpr char kNotOwner[] =
    "\x83\x43\x83\x93\x83\x58\x83\x67\x81\x5B\x83\x8B\x83\x74\x83\x48\x83\x8B\x83\x5F\x82\xCC\x8F\x8A"
    "\x97\x4C\x8E\xD2\x82\xAA\x8E\xC0\x8D\x73\x92\x86\x82\xCC\x83\x86\x81\x5B\x83\x55\x81\x5B\x82\xC5"
    "\x82\xCD\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
// "元に戻せなかったファイル："
inline constexpr char kNotUndone[] =
    "\x8C\xB3\x82\xC9\x96\xDF\x82\xB9\x82\xC8\x82\xA9\x82\xC1\x82\xBD\x83\x74\x83\x40\x83\x43\x83\x8B"
    "\x81\x46";
// "Duskwillowsが起動しています\nゲームを終了してからアップデートしてください"
inline constexpr char kGameRunning[] =
    "\x44\x75\x73\x6B\x77\x69\x6C\x6C\x6F\x77\x73\x82\xAA\x8B\x4E\x93\xAE\x82\xB5\x82\xC4\x82\xA2\x82"
    "\xDC\x82\xB7\x0A\x83\x51\x81\x5B\x83\x80\x82\xF0\x8F\x49\x97\xB9\x82\xB5\x82\xC4\x82\xA9\x82\xE7"
    "\x83\x41\x83\x62\x83\x76\x83\x66\x81\x5B\x83\x67\x82\xB5\x82\xC4\x82\xAD\x82\xBE\x82\xB3\x82\xA2";
// clang-format on
} // namespace UpdateText

// The folder beside the program that holds the patch files.
inline constexpr char kPatchFolderName[] = "patch";

struct UpdateOptions {
    std::string programFolder;      // the update program's own folder; the patch folder is "patch" in it
    bool assumeYes = false;         // answer the question with yes without a box (scripted runs)
    std::optional<unsigned> userId; // the running user; none: the process's effective user
};

struct UpdateServices {
    UpdateDialogs& dialogs;
    InstallEntry& install;
    UpdateFiles& files;
};

// Runs the whole update and returns the exit code.
[[nodiscard]] int RunUpdate(const UpdateOptions& options, UpdateServices& services);
