// Everything the game says, in English and Chinese. A cell cannot hold a comma or a line break.
#pragma once

#include "framework/data/game_table.h"

namespace fp {

// The texts of the windows. Read them through GameEntry::GetString.
FP_NAMED_ENUM(LanguageENKey, MapNameRemark1, MapNameRemark2, MapNameRemark3, MapNameRemark4,
              MapNameRemark5, MapNameRemark6, MapNameRemark7, MapNameRemark8, MapNameRemark9,
              MapNameRemark10, MapNameRemark11, MapNameRemark12, MapNameRemark13, MapNameRemark14,
              MapNameRemark15, MapNameRemark16, MapNameRemark17, MapNameRemark18, MapNameRemark19,
              MapNameRemark20, MapNameRemark21, MapNameRemark22, MapNameRemark23, MapNameRemark24,
              MapNameRemark25, MapNameRemark26, MapNameRemark27, MapNameRemark28, MapNameRemark29,
              MapNameRemark30, MapNameRemark31, MapNameRemark32, MapNameRemark33, MapNameRemark34,
              MapNameRemark35, MapNameRemark36, MapNameRemark37, MapNameRemark38, MapNameRemark39,
              MapNameRemark40, MapNameRemark41, MapNameRemark42, MapNameRemark43, MapNameRemark44,
              MapNameRemark45, MapNameRemark46, BuyBubbleTtitle, BuyBubbleRemark1, BuyBubbleRemark2,
              BuyBubbleFree, BuyGangTypeRemark2, BuyGangTypeRemark1, BuyGangTypeRemark4,
              BuyGangTypeRemark3, BuyGangRemark1, BuyGangRemark2, BuyGangRemark3, BuyGangRemark4,
              BuyLivestitle, BuySkillTitle, BuySkillRemark1, BuySkillRemark2, BuySkillRemark3,
              BuySkillRemark5, BuySkillRemark6, BuySkillRemark4, GuideMaxNext, GuideMaxTitle,
              LoseUILevelTitle, LoseUILevelFailedText, LoseUILevelRestartText, PlayUILevelTitle,
              PlayUIAdGift, PlayUIAdLive, PlayUIRemark, PauseUITitle, PauseUI1, PauseUI2, PauseUI3,
              QuitGame1, QuitGame2, QuitGame3, QuitGame4, WinUI, SetUITitle, SetUI1, SetUI2, SetUI3,
              SetUI4, BubbleBuyTipText, SigninUItitle, SigninUIremark, SigninUI1, SigninUI2,
              SigninUI3, SigninUI4, SigninUI5, SigninUI6, SigninUI7, SigninButton, BuyLives,
              BuyLives1, BuyLives2, BuyLives3, BuyLives4, Shoptitle, Giftpackage1, Giftpackage2,
              Giftpackage3, Giftpackage4, Giftpackage5, Giftpackage6, ShopRemark1, ShopRemark2,
              Turntabletitle, Turntableremark, Turntablebutton, Piggytitle, Piggyremark1,
              Piggyremark2, Piggybutton, CurrerLevel, Setting, Sign, Lotter, ChestClose, ChestTitle,
              ChestOK, ChestClaim, ChestOpen, KillBubble1, KillBubble2, KillBubble3, KillBubble4,
              KillBubble5, KillBubble6, KillBubble7, KillBubble8, KillBubble9, WinReward,
              ContinuousWinHint1, ContinuousWinHint2, ContinuousWinLoseHint, ContinuousPanelHint,
              ContinuousButton, Confirm, ContinuousPanelTitle, HalfHourUnlimitedLivesFree,
              HalfHourUnlimitedLivesTmr, HalfHourUnlimitedLivesHint, GoldText, OpenForFree,
              PropText);
// The line is cut at every comma and cells past Text are dropped, so "WinUI,Well done,player"
// would show just "Well done".
FP_NAMED_ENUM(LanguageENType, Key, Text);
class DataLanguageEN : public GameTable<DataLanguageEN, LanguageENKey, LanguageENType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/LanguageEN";
};

using LanguageZHKey = LanguageENKey;
using LanguageZHType = LanguageENType;
// The aliases make a key the same type for both languages, so one value picks the matching line in
// either table. The two classes are separate singletons, and each loads its own file.
class DataLanguageZH : public GameTable<DataLanguageZH, LanguageZHKey, LanguageZHType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/LanguageZH";
};

// The tutorial's texts, by level.
FP_NAMED_ENUM(GuidENKey, level1, level2, level3, level4, level5, level6, level7, level8, level9,
              level10, level11, level12, level13, level14, level15, level16, level17, level18,
              level19, level20, level21, level24, level25, level31, level41, level51, level61,
              level71, level81, level91, level101, level111);
// A line needs the cells of both texts even when one is empty: "level2,Hello," passes, while
// "level2,Hello" stops the loading with an error that names text2.
FP_NAMED_ENUM(GuidENType, level, text1, text2);
// The row is not the level number less one, because the names have gaps: level21 is row 20,
// level24 is row 21 and level31 is row 23. Look rows up by name, such as "level24"; a name that is
// not listed, such as "level22", throws.
class DataGuidEN : public GameTable<DataGuidEN, GuidENKey, GuidENType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/GuidEN";
};

using GuidZHKey = GuidENKey;
using GuidZHType = GuidENType;
// Uses the English table's 32 rows and three columns, so the file needs at least 34 lines with the
// headings, in the same order of levels.
class DataGuidZH : public GameTable<DataGuidZH, GuidZHKey, GuidZHType> {
 public:
  static constexpr std::string_view loadPath = "Data/GameData/GuidZH";
};

}  // namespace fp
