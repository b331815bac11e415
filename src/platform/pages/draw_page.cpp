/*
 * Reads the prize list from a text resource on first use and builds one numbered card for each
 * prize when the page first opens. Later openings reuse both the list and the cards. Drawing, the
 * record and the rules only log.
 */
#include "platform/pages/draw_page.h"

#include "engine/scene/template.h"
#include "engine/system/log.h"
#include "framework/core/resource_manager.h"
#include "framework/core/strings.h"

namespace fp {
namespace {

constexpr char kConfig[] = "Config/DrawConfig";

DrawItemConfig ParsePrize(const std::string& line, int lineNumber) {
  // Fields after the third are ignored: "mug,500,3" gives the name mug, price 500 and limit 3.
  if (const auto fields = Split(line, ','); fields.size() >= 3) {
    const auto price = ParseDecimal<int32_t>(fields[1]);
    const auto limit = ParseDecimal<int16_t>(fields[2]);
    if (price && limit) return {fields[0], *price, *limit};
  }
  throw std::runtime_error(fmt::format("{}:{}: expected name,price,limit", kConfig, lineNumber));
}

}  // namespace

const std::vector<DrawItemConfig>& DrawSystem::GetDrawConfig() {
  if (!drawItemConfigs) {
    // Collected in a local list first, so that a bad line leaves nothing half read and the next
    // call tries again.
    std::vector<DrawItemConfig> prizes;
    int lineNumber = 0;
    for (const std::string& line : Split(ResourceManager::ReadTextFile(kConfig), '\n')) {
      // Counts blank lines too, so that the number in an error matches the line in the file.
      ++lineNumber;
      if (!line.empty()) prizes.push_back(ParsePrize(line, lineNumber));
    }
    drawItemConfigs = std::move(prizes);
  }
  return *drawItemConfigs;
}

void DrawItemController::SetRewardNumber(int number) {
  rewardNumber = number;
  Log::Info("设置奖品卡片信息 {}", rewardNumber);
}

void DrawItemController::Draw() { Log::Info("点击抽奖按钮"); }

void DrawController::Show() {
  gameObject().SetActive(true);
  if (itemSet) return;
  const int prizes = std::ssize(DrawSystem::GetDrawConfig());
  // The template itself is card 0, so the loop starts at 1: five prizes need four copies.
  item->Get<DrawItemController>()->SetRewardNumber(0);
  for (int number = 1; number < prizes; ++number) {
    Clone(item, itemsContanier)->Get<DrawItemController>()->SetRewardNumber(number);
  }
  Log::Info("更新UI");
  // Set last, so that an exception while reading the prizes lets the next opening try again.
  itemSet = true;
}

void DrawController::ShowRecord() { Log::Info("显示抽奖记录"); }

void DrawController::ShowRules() { Log::Info("显示抽奖规则"); }

}  // namespace fp
