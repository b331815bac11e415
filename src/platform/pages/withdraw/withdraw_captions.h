// The withdraw window's captions overseas. The Chinese ones are in its template.
#pragma once

namespace fp {

// "{0}" stands for the currency symbol.
struct WithDrawEN {
  static constexpr char NewcomerBenefits[] = "Newcomer Benefits";
  static constexpr char fiveCash[] = "{0}5";
  static constexpr char withdrawTip[] = "Withdraw {0}5 instantly when the progress reaches 100";
  static constexpr char withdrawProgress[] = "Progress：";
  static constexpr char getCash[] = "Get Cash";
  static constexpr char Attention[] = "Attention:";
  static constexpr char tip1[] =
      "The withdrawal amount will be issued to the account within 5 business days.";
  static constexpr char tip2[] = "This activity only effective in 7 days.";
};

// India differs only in the amount.
struct WithDrawIN : WithDrawEN {
  static constexpr char fiveCash[] = "₹25";
  static constexpr char withdrawTip[] = "Withdraw ₹25 instantly when the progress reaches 100";
};

}  // namespace fp
