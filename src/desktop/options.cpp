/*
 * Turns the command line into a LaunchOptions. Parse registers the shared options, adds the
 * driver's own when asked to, and lets the parser write straight into the struct through
 * references. The --size and --switch setters check their text themselves and report a bad one as
 * a validation error, which leaves Parse as an exception. Only a request for help is dealt with
 * here.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "framework/core/strings.h"

namespace fp {
namespace {

constexpr int kSmallestSide = 100, kLargestSide = 8192;

// Without the separator, the second half is empty.
std::pair<std::string, std::string> SplitAt(const std::string& text, char separator) {
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

int Side(const std::string& number, const std::string& size) {
  // Text that is no number counts as 0, which is below the smallest side and so is refused.
  // "720x1280" gives 720 and 1280; "720" alone leaves the second side empty and fails in the same
  // way.
  const int side = ParseDecimal<int>(number).value_or(0);
  if (side >= kSmallestSide && side <= kLargestSide) return side;
  throw CLI::ValidationError("--size", size + " is not WxH with sides from " +
                                           std::to_string(kSmallestSide) + " to " +
                                           std::to_string(kLargestSide));
}

// The setters keep a reference to `options` and run only during the parse, so it must live until
// then.
void AddSharedOptions(CLI::App& app, LaunchOptions& options) {
  const auto setSize = [&options](const std::string& size) {
    const auto [across, down] = SplitAt(size, 'x');
    options.width = Side(across, size);
    options.height = Side(down, size);
  };
  const auto setSwitches = [&options](const std::vector<std::string>& settings) {
    for (const std::string& setting : settings) {
      const auto [name, text] = SplitAt(setting, '=');
      // The name equals the whole setting only when there is no '='. "a=" passes with an empty
      // value, "a=b=c" gives "b=c" for "a", and "=b" is refused.
      if (name.empty() || name == setting) {
        throw CLI::ValidationError("--switch", setting + " is not NAME=VALUE");
      }
      options.switches[name] = text;
    }
  };

  // A repeated option takes its last value. This must come before the options are added, since
  // each copies the defaults at that moment; --switch then overrides it to gather all its values.
  app.option_defaults()->take_last();
  app.add_option("--data", options.dataFolder, "Where progress is kept (default: your data folder)")
      ->option_text("DIR");
  app.add_option("--country", options.country, "The account's country (default: us)")
      ->check(CLI::IsMember({"us", "in", "cn"}))
      ->option_text("us|in|cn");
  app.add_flag("--fake", options.fake, "Fake mode: hide every cash feature");
  app.add_option_function<std::string>("--size", setSize, "The phone's screen (default: 720x1280)")
      ->option_text("WxH");
  app.add_option_function<std::vector<std::string>>("--switch", setSwitches,
                                                    "The host's answer for a remote switch")
      ->take_all()
      ->option_text("NAME=VALUE");
  app.add_flag("--editor", options.editor, "Run as the development environment, without a host");
  app.add_option("--platform", options.platformFile,
                 "Settings of another reward platform than the local")
      ->check(CLI::ExistingFile)
      ->option_text("FILE");
}

void AddDriverOptions(CLI::App& app, LaunchOptions& options) {
  app.add_option("--seed", options.seed, "Seed of the random source")->option_text("N");
  app.add_option("--now", options.now, "Unix time at the start")->option_text("SECONDS");
  app.add_option("--resources", options.resourceFolder, "Searched before the baked resources")
      ->check(CLI::ExistingDirectory)
      ->option_text("DIR");
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(Program program,
                                                  std::vector<std::string> arguments) {
  const bool driver = program == Program::Driver;
  CLI::App app(
      driver ? "Plays Flinderpop without a window. Send it the line \"help\" for its commands."
             : "Flinderpop, a bubble shooter.",
      driver ? "flinderpop-drive" : "flinderpop");
  LaunchOptions options{program};
  AddSharedOptions(app, options);
  // In the launcher these stay unregistered, so the parser rejects them as unknown.
  if (driver) AddDriverOptions(app, options);

  std::ranges::reverse(arguments);  // the parser takes them from the back
  try {
    app.parse(arguments);
    return options;
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return std::nullopt;
  }
}

}  // namespace fp
