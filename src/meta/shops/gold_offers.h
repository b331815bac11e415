// The rows of the gold shop. Their buttons only name a product: the host sells it, and
// AndroidManager hands over the goods.
#pragma once

#include <array>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace fp {

// Gold with unlimited lives and props.
class GoldPackItem : public Component {
 public:
  // `row` is a PayGoldKey.
  void InitData(int row);
  // `Package` is "code_amount|code_amount|...".
  void InitIconImage(float ilove, const std::string& Package);
  void OnPayButton();

  Ref<Text> GoldNum, PackName, PayBtnText;
  Ref<Image> CenterImage;
  // The hours, with the children "NumText" and "Icon"; then items, whose children end in their
  // slot.
  std::array<Ref<GameObject>, 6> IconObj;
  std::string Paykey;
};

// Gold alone.
class GoldsItem : public Component {
 public:
  void InitData(int row);
  void OnPayClick();

  Ref<Image> CenterImage;
  Ref<Text> GoldText, PayText;
  std::string Paykey;
};

}  // namespace fp
