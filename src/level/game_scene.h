// Runs one level: its set-up and intro, the gate that all touches of the board pass, score, targets
// and moves, the witch's reactions, and the way to the win or the loss.
#pragma once

#include <string>

#include "board/board_listener.h"
#include "board/fz_down_border.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fp {

class PoolObject;
class Skeleton;

class GameScene : public Component, public BoardListener {
 public:
  // For OperationMove: show the new count at once, or the gain first.
  static constexpr int kShowCount = 1, kShowGain = 2;

  static inline Ref<GameScene> Instance;

  // The intro and the input gate (game_scene.cpp)

  void MoveEnd() override;
  // The ready-go banner has left.
  void ReadyGoEnd();
  bool HasPlayBegun() const override { return initEnd; }
  bool IsShotFlying() const override;
  int MoveChangesInFlight() const override { return iNowMoveTextNum; }
  int ElvesInFlight() const override { return iNowMoveTargetNum; }
  // The swap circle and the buckets come before any other collider.
  Ref<Collider> TouchChecker(Vec2 mouseposition) const;
  void OpenPauseUI();

  // The developer's buttons.
  void TestGameWin();
  void TestNext();
  void Test1();

  // Score, stars and elves (game_scene_score.cpp)

  void AddScore(int score, Ref<BubbleObj> bubble, int type, Ref<GameObject> trs) override;
  int GetScoreStar() const { return gameStar; }
  void RemoveTarget(BubbleObj& obj) override;
  // Counts the elf and flies it to the target icon. The positions are in topUI.
  void MoveToTarget(PoolObject& flyObj, Vec2 startPos, Vec2 endPos, bool isBigElf);
  void TargetMoveEnd(PoolObject& obj);

  // Moves (game_scene_moves.cpp)

  int MovesLeft() const override { return MoveNum; }
  // At the end of every shot, with what that shot carried.
  void ShootBubble(bool skill1, bool skill2, bool skill3, bool skill4, bool prop1, bool prop2,
                   bool prop3);
  void OperationMove(int move, bool isAdd, int type);
  void Operation(BubbleObj& obj, bool isAddMove) override;

  // Winning and losing (game_scene_end.cpp)

  // An elf counts as soon as it starts to fly.
  bool GetGameWin() override;
  void PlayGameWin();
  void GameWinFallBall();
  Routine GameWinShoot();
  // Saves the win once in a level: at the end of the bonus shots, or sooner for a player who
  // leaves the won level before they end.
  void SaveUserData();
  Routine CheckGameLose();
  void PlayGameLose();
  void BuyMoveCallBack(int MoveNum);
  void BuyBubbleAnim();
  void GameLoseUI();
  void ShowWinPanel();

  // Boosters and props (game_scene_props.cpp)

  // Plays the picked boosters in, one after another, and then starts the tutorial.
  Routine InitPropSkillAni();
  void InitFlyPlayPropMagicPower();
  void InitFlyPlayProp1();
  void InitFlyPlayProp2(int index = 0);
  void InitFlyPlayProp3(int index = 0);
  void InitFlyPlayProp4(int index = 0);
  void PlayPropAnim(GameObject& trs);
  // Fills one of the buckets that are in use and not full.
  void AddFullFZ();

  // Draws the three prop buttons.
  void InitDaoju();
  void ReceviceDaojuChange() { InitDaoju(); }
  void UseProps1();
  void UseProps2();
  void UseProps3();
  // Slot 1 holds a plain bubble.
  bool CheckUseProp() const;
  // Takes a unit of that item; when there is none, offers some for sale.
  bool CanUseProp(int index);

  // The witch and other feedback (game_scene_feedback.cpp)

  void SwitchoverElfAni(const std::string& sAniName, bool bLoop = false);
  Routine IESwitchoverElfAni(std::string SAniName);
  // The second clip is for when the moves are running out.
  void PlayByMood(const char* calm, const char* worried) {
    SwitchoverElfAni(ByMood(calm, worried));
  }
  void GirlAni_lively1() override { PlayByMood("lively1", "lively1_2"); }
  void GirlAni_fault(bool b) override;
  void PlayGirlMp3(const std::string& sAniname);
  void vo_role_shoot();
  void ShowCombo(int combo) override;
  void ShowComboGlow(bool shown) override { gameCombo5->SetActive(shown); }
  void CameraShake() override;
  void ShowHSBJ();
  void RemoveGuandian(BubbleObj& bubble) override;

  // Set by the scene

  Ref<GameObject> DownObject;  // the launcher, the witch and the buckets
  Ref<GameObject> TopBorder, TopBorder2;
  Ref<GameObject> topUI;
  Ref<Text> scoreText;
  Ref<Image> scoreProgress;
  Ref<Image> startImg1, startImg2, startImg3;  // the stars on the bar
  Ref<Image> targetImg;
  Ref<Text> targetText, moveText, levelText;
  Ref<SpriteRenderer> mapBG;
  Ref<GameObject> HSBJ;  // darkens the view
  // What leaves the view when the level ends. The third carries the witch, inside the second.
  Ref<GameObject> GameOverMove1, GameOverMove2, GameOverMove3;
  Ref<GameObject> GameOverMoveUITop, GameOverMoveUIDown;
  Ref<GameObject> walls;  // what marks the side walls on a wide screen; it fades with the board
  Ref<GameObject> WinPanel, LosePanel;
  Ref<GameObject> jlxzObj;  // the witch
  Ref<Image> BombImage, ArrowImage, CaiQiuImage;
  Ref<Text> BombText, ArrowText, CaiQiuText;
  Sprite SkillAdd, SkillNOAdd, SkillLockImage;
  Ref<GameObject> gameCombo5;
  Ref<GameObject> scoreParent;
  Ref<GameObject> playProp1, playProp2, playProp3, playProp4, playPropMagicPower;
  Ref<FZDownBorder> FZ1, FZ2, FZ3, FZ4;
  Ref<GameObject> comboTrs;
  Ref<Text> comboText, comboText2;
  Ref<GameObject> only10Trs;
  Template fx_ui_goalStarObj, fx_goalstar_lightObj;
  Ref<GameObject> testwinlBtn, testNextLevelBtn;
  Ref<SpriteRenderer> srCurrentMapPlay, srCurrentMapEndLevel;

  std::array<Ref<FZDownBorder>, 4> Buckets() const { return {FZ1, FZ2, FZ3, FZ4}; }

  // The state of the level

  Ref<Skeleton> skelet;
  int gameScore = 0, gameStar = 0;
  bool initEnd = false;   // the intro is over
  int iWatchBuyMove = 0;  // videos watched for more moves
  float orthographicSize = 0;
  int iTargetNum = 0;
  int iHarvestNum = 0;        // elves freed, those still in flight included
  int iNowMoveTargetNum = 0;  // elves in flight
  int iNowMoveTextNum = 0;    // changes of the moves in flight
  bool isPlayGameWin = false;
  bool isWinKept = false;   // the target is reached, and the win is kept in the records
  bool isWinSaved = false;  // SaveUserData has run
  // The sideways speed of the next bonus shot, which swings on from level to level.
  static inline int iiOverShootBubbleCountIndex = -5;
  bool biiOverShootBubbleCountIndexstate = true;  // it is rising
  int BeforeStar = 0;                             // the level's stars before this win
  int CurrerStar = 0;                             // the highest star that has flown to the bar
  bool isCheckGameLose = false;
  int iFaultCombo = 0;     // misses in this level
  int ivo_role_shoot = 0;  // where the witch is in her round of calls
  bool IsDeleteFloatRedEnvelope = false;
  int MoveNum = 0;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnApplicationQuit() override;
  void Start() override;
  void Update() override;

  Routine ReturnToMap();
  void PlaceFixtures();
  void InitTarget();
  void InitCurrentMapImage();
  void LoadRedEnvelope();
  void MoveDown();
  void DownEnd();
  // True when the tap was for the queue or a bucket.
  bool HandleTap(Vec2 screenPoint);

  void ShowStars();
  void FlyStar(int iStar, Image& _StarObj);
  void Fly2(GameObject& flying, Image& star);
  void OpenStar(GameObject& flying, Image& star);
  void ShowTargets();
  // Tells the turn whether the target is reached, after every change of the counts.
  void NoteTargets();

  void ShowMoves();
  void MoveAni();
  void ShowOnly10();

  void FireBonusShot(int number);
  void ClearScenery();
  void ShowPanel(GameObject& panel, std::function<void()> onArrival);
  // Kept in step with the turn.
  void SetCheckGameLose(bool running);

  // Takes the boosters picked for this level from the player as the level starts, so that a level
  // left before its intro plays them in leaves none to the next.
  void TakePicks();
  // Returns the effect behind the icon.
  GameObject& PresentBooster(GameObject& icon, const char* effectPath, float lifetime);
  void ShowPropButton(int prop, Image& badge, Text& count);
  void UseProps(int prop);

  const char* ByMood(const char* calm, const char* worried) const;

  // The long line, the third bubble and the extra moves picked, and the moves of a video.
  bool pickedLongLine_ = false, pickedThirdBubble_ = false, pickedMoreMoves_ = false;
  bool pickedVideo_ = false;
};

}  // namespace fp
