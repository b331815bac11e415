/*
 * Runs the platform client against a scripted server, and once against the local platform, and
 * checks what is sent, how answers turn into money on screen and what reaches the log. A host
 * message fills the static Environment, which then decides country, currency, address and
 * credentials for each call. Calls return an ApiCall whose Then() ties the callbacks to an owning
 * object, and they run only while frames are stepped. Because Environment and PlatformSettings are
 * shared state, a test sets them before the call that depends on them.
 */
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/system/log.h"
#include "engine/system/time.h"
#include "engine/ui/text.h"
#include "platform/client/platform_settings.h"
#include "platform/client/tambrel_app_api.h"
#include "platform/client/tambrel_app_currency.h"
#include "platform/client/tambrel_app_environment.h"
#include "platform/host/tambrel_api.h"
#include "platform/host/tambrel_system.h"
#include "platform/host/tambrel_system_old.h"
#include "server/local_platform.h"
#include "support/engine_test.h"
#include "support/scripted_server.h"

namespace fp {
namespace {

using Currency = TambrelAppCurrency;
using Environment = TambrelAppEnvironment;
using ::testing::EndsWith;
using ::testing::StartsWith;

class Client : public EngineTest {
 protected:
  // Members are set up before this body runs, so the scripted server already has its address. The
  // older system is added as well because tests reach it through its static instance.
  Client() {
    // In this mode one Step() is enough for an answer to arrive, which CashOf() and most tests
    // rely on. The test about waiting turns it off.
    Http::SetRepeatable(true);
    UsePlatformAt(server_.address());
    GameObject::Create("Old").Add<TambrelSystemOld>();
  }

  static void UsePlatformAt(const std::string& address) {
    // Both regions get the same address, so the country does not change where a call goes. User
    // and password joined read "abc", which the signing test depends on.
    PlatformSettings::Current() = {.debug = {address, address}, .debugCredentials = {"a", "bc"}};
  }

  // -1 when the request fails.
  int CashOf(const ApiCall& call, const char* field) {
    // The callback writes to this local, so the answer has to come within the one frame stepped
    // below. A failed call never runs it and leaves -1, which no accepted amount can be.
    int cash = -1;
    call.Then(system_, "test", [&](const ApiAnswer& answer) { cash = answer.Cash(field); });
    Step();
    return cash;
  }

  ScriptedServer server_;
  TambrelSystem& system_ = GameObject::Create("System").Add<TambrelSystem>();
  Text& label_ = GameObject::Create("Label").Add<Text>("old");
};

TEST_F(Client, TheCountryDecidesTheCurrency) {
  // The flag decides before the device's country does: without isOversea set to false a player
  // counts as overseas, and only India then has a currency of its own. In rupees 12,345 points
  // divide by 10 to 1,234, shown as 12.34; elsewhere by 200 to 61, shown as 0.61. Both round down.
  const struct {
    const char *environment, *country, *shown;
    int threshold;
  } kCases[] = {
      {R"({"isOversea":true,"deviceCountry":"IN"})", "in", "₹12.34", 500},
      {R"({"isOversea":false,"deviceCountry":"in"})", "cn", "￥0.61", 100},
      {R"({"deviceCountry":"gb"})", "us", "$0.61", 100},
      {"{}", "us", "$0.61", 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.environment);
    const std::string earlierDevice = Environment::deviceId;
    system_.NativeSetUserInfo(std::string(R"({"environment":)") + c.environment + "}");
    EXPECT_EQ(Environment::country, c.country);
    EXPECT_EQ(Currency::GetSymbol() +
                  Currency::DisplayAmount(Currency::convertQZDAmountToCashAmount(12345)),
              c.shown);
    EXPECT_EQ(TambrelSystem::getCashCount(100), c.threshold);
    // None of the messages names a device, so each gets a new id.
    EXPECT_NE(Environment::deviceId, earlierDevice);
    EXPECT_TRUE(Environment::isFake);
  }
}

TEST_F(Client, AmountsReadPlainlyAndNeverOverflow) {
  for (const auto& [cash, shown] : {std::pair{0, "0"}, {5, "0.05"}, {50, "0.5"}, {1000, "10"}}) {
    EXPECT_EQ(Currency::DisplayAmount(cash), shown);
  }
  server_.Answer(200, R"({"balance":2147483647})");
  // The largest int divided by 200 is 10,737,418, rounded down.
  EXPECT_EQ(CashOf(TambrelAppApi::GetCashBalance(), "balance"), 10'737'418);
  // 25,000,000 times 200 is 5,000,000,000, more than an int holds, so the result stops at INT_MAX.
  // The Indian threshold below, five times its argument, stops there too.
  EXPECT_EQ(Currency::convertCashAmountToQZDAmount(25'000'000), INT_MAX);
  Environment::country = "in";
  EXPECT_EQ(TambrelSystem::getCashCount(INT_MAX / 2), INT_MAX);
}

TEST_F(Client, TheEnvironmentAndTheCountryChooseAddressAndCredentials) {
  PlatformSettings::Current() = PlatformSettings::FromJson(R"({
    "addresses": {"production": {"china": "pc", "overseas": "po"},
                  "staging": {"china": "sc", "overseas": "so"},
                  "debug": {"china": "dc", "overseas": "do"}},
    "debug": {"user": "d", "password": "1"}, "release": {"user": "r", "password": "2"}})");
  // Address and credentials are chosen separately. Only the exact name "debug" selects the debug
  // credentials, while a name that matches no address group, such as "Debug", falls back to the
  // debug address and still signs in with the release pair.
  for (const auto& [environment, overseas, expected] : {std::tuple{"production", false, "pc r 2"},
                                                        {"staging", true, "so r 2"},
                                                        {"debug", true, "do d 1"},
                                                        {"Debug", false, "dc r 2"}}) {
    Environment::environment = environment;
    Environment::isOversea = overseas;
    const PlatformClient client = TambrelAppApi::CreateClient();
    EXPECT_EQ(client.baseUrl + " " + client.user + " " + client.password, expected);
  }
}

TEST_F(Client, ALoginIsSignedWithTheDigestOfItsCredentials) {
  Environment::deviceId = "my phone";
  // The returned call is dropped without a Then(), yet the request is with the server by the next
  // line, so sending does not wait for a callback.
  TambrelAppApi::loginInByDeviceId();
  const httplib::Request sent = server_.Requests().at(0);
  const std::string random = sent.get_param_value("random_str");
  EXPECT_TRUE(std::regex_match(random, std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")));
  // The well-known digest of "abc".
  const std::string mac = Sha1Hex("timestamp=1750075200random_str=" + random +
                                  "mac_key=a9993e364706816aba3e25717850c26c9cd0d89d");
  // Before the first login there is no token, and the field is sent empty instead of being left
  // out. The space in the device id travels as %20.
  EXPECT_THAT(sent.body, StartsWith("token=&timestamp=1750075200&random_str=" + random +
                                    "&mac=" + mac + "&device_id=my%20phone&shumei_device_id="));
  EXPECT_THAT(sent.body, EndsWith("&app_version=1.2.0&device_country=cn"));
}

TEST_F(Client, TheOlderLoginRemembersSecretsThatALaterEnvironmentLeavesOut) {
  nlohmann::json given = {{"env", "staging"},   {"deviceId", "d"},       {"shumeiDeviceId", "s"},
                          {"appChannel", "c"},  {"deviceCountry", "GB"}, {"appVersion", "2"},
                          {"token", "earlier"}, {"mac", "key"}};
  TambrelApi api;
  // Captures by reference, so the second login sends what has been changed in the JSON since the
  // first.
  const auto logIn = [&] {
    TambrelSystemOld::instance->tambrelEnv = nlohmann::json{{"environment", given}}.dump();
    api.NormalLogin();
  };
  logIn();
  given["token"] = "later";
  given.erase("mac");
  // With the key gone from both the message and the static field, the second login can only have
  // it from what the first one stored. The token was given anew, so the later one wins.
  Environment::macKey = "";
  logIn();
  EXPECT_EQ(Environment::token + " " + Environment::macKey, "later key");
  EXPECT_EQ(Environment::country, "GB");
}

TEST_F(Client, APackageIdStaysOneSegmentOfThePath) {
  // In the first id the slash, question mark and hash are escaped, and its dots may stay because
  // the segment is more than dots. An id of just two dots would be read as the parent folder, so
  // there the dots are escaped too.
  for (const auto& [id, segment] : {std::pair{"../a?b#c", "..%2Fa%3Fb%23c"}, {"..", "%2E%2E"}}) {
    Environment::packageId = id;
    TambrelAppApi::obtainLevelReward(0);
    EXPECT_EQ(server_.Requests().back().target,
              std::string("/sandbox_games/stivelmorn/") + segment + "/rewards");
  }
}

TEST_F(Client, AllFiveCallsPassTheLocalPlatformUntilTheKeyIsWrong) {
  // The platform reads the game's own clock, so the times in signed requests agree with its idea
  // of now.
  const server::LocalPlatform platform(
      {TempFolder() + "/ledger", {{"a", "bc"}}, [] { return std::lround(Clock::Now()); }});
  UsePlatformAt(platform.address());
  // Without a login there is no key to sign with, and the platform refuses.
  EXPECT_EQ(CashOf(TambrelAppApi::GetCashBalance(), "balance"), -1);

  TambrelAppApi::loginInByDeviceId().ThenStoreLogin(system_);
  Step();
  // 1,000 points at 200 to the cent make 5, and later balances add the two rewards to that.
  EXPECT_EQ(CashOf(TambrelAppApi::obtainCashReward(1000), "cash_balance"), 5);
  const int level = CashOf(TambrelAppApi::obtainLevelReward(0), "reward_amount");
  const int newcomer = CashOf(TambrelAppApi::obtainNewbReward(), "reward_amount");
  EXPECT_GT(std::min(level, newcomer), 0);
  EXPECT_EQ(CashOf(TambrelAppApi::GetCashBalance(), "balance"), 5 + level + newcomer);
  EXPECT_EQ(LogCount(Environment::token) + LogCount(Environment::macKey), 0);

  // The token is still the right one, so the refusal comes from the signature alone.
  Environment::macKey = "guessed";
  EXPECT_EQ(CashOf(TambrelAppApi::obtainCashReward(1000), "cash_balance"), -1);
}

TEST_F(Client, OnlyAGoodAnswerChangesTheBalanceShown) {
  ExpectError("not a JSON object");
  // Each answer fails in its own way: by status even where the body is good, by a body that is no
  // JSON object, or by an amount that is text, too large, negative or just one above the largest
  // int. The 100,000 brackets would exhaust the stack of a parser that recursed on them.
  const std::pair<int, std::string> kBadAnswers[] = {{401, R"({"error":"who are you"})"},
                                                     {500, R"({"balance":0})"},
                                                     {302, R"({"balance":0})"},
                                                     {200, ""},
                                                     {200, "<html>\xff"},
                                                     {200, std::string(100'000, '[')},
                                                     {200, R"({"balance":"lots"})"},
                                                     {200, R"({"balance":1e99})"},
                                                     {200, R"({"balance":-200})"},
                                                     {200, R"({"balance":2147483648})"}};
  for (const auto& [status, body] : kBadAnswers) {
    server_.Answer(status, body);
    TambrelSystem::getCash(label_, "$");
    Step();
    EXPECT_EQ(label_.text, "old") << status << " " << body.substr(0, 30);
  }
  EXPECT_EQ(LogCount("接口请求失败-"), 8);

  // A good answer after all the bad ones still gets through: 30,000 points are 150 cents, shown as
  // 1.5. The older system receives the same figure without the symbol.
  server_.Answer(200, R"({"balance":30000})");
  TambrelSystem::getCash(label_, "$");
  Step();
  EXPECT_EQ(label_.text, "$1.5");
  EXPECT_EQ(TambrelSystemOld::instance->AppUserInfo.cashBalance, "1.5");
}

TEST_F(Client, FramesGoOnWhileAnAnswerIsAwaitedAndItDiesWithItsOwner) {
  // Answers now arrive in their own time, so the test has to step frames until it sees the effect
  // it waits for.
  Http::SetRepeatable(false);
  server_.Hold();
  GameObject& doomed = GameObject::Create("Doomed");
  TambrelAppApi::GetCashBalance().Then(doomed, "doomed", [](const ApiAnswer&) { FAIL(); });
  TambrelSystem::getCash(label_, "");
  while (server_.Requests().size() < 2) Step();
  // Both requests have reached the server by now, so the owner disappears while its answer is
  // truly outstanding. The callback would fail the test if it ever ran.
  Destroy(doomed);
  Step(60);
  EXPECT_EQ(label_.text, "old");

  server_.Answer(200, R"({"balance":200})");
  while (LogCount("接口请求") == 0) Step();
  // The extra frames give an answer for the destroyed owner time to turn up, so the silence
  // checked below means something.
  Step(60);
  EXPECT_EQ(label_.text, "0.01");
  EXPECT_EQ(LogCount("doomed"), 0);
}

TEST_F(Client, ATimeOutIsAFailure) {
  server_.Hold();
  // The server holds its answer back, so only the limit of 50 milliseconds can end this call.
  EXPECT_FALSE(FetchNow({.url = server_.address(), .timeout_seconds = 0.05f}).ok());
}

// Only a refusal, or a request that never left, is known to have done nothing.
TEST_F(Client, AFailureTellsWhetherThePlatformMayHaveActedOnIt) {
  ExpectError("not a JSON object");
  // An empty failure means that the answer was accepted. A 4xx status counts as refused; a 500 or
  // a 200 that cannot be read leaves the outcome unknown, because the reward may have been booked.
  // One bad amount spoils the whole answer, even beside a good cash_balance.
  const struct {
    int status;
    const char* body;
    std::optional<ApiFailure> failure;
  } kAnswers[] = {
      {200, R"({"cash_balance":200})", std::nullopt},
      {400, R"({"error":"unknown reward_type"})", ApiFailure::kRefused},
      {409, R"({"error":"the random text was used before"})", ApiFailure::kRefused},
      {500, R"({"error":"disk full"})", ApiFailure::kUnknown},
      {200, "", ApiFailure::kUnknown},
      {200, "<html>", ApiFailure::kUnknown},
      {200, R"({"cash_balance":-200})", ApiFailure::kUnknown},
      {200, R"({"cash_balance":200,"reward_amount":"x"})", ApiFailure::kUnknown},
      {0, "", ApiFailure::kRefused},  // nobody listens
  };
  for (const auto& [status, body, expected] : kAnswers) {
    SCOPED_TRACE(fmt::format("{} {}", status, body));
    // Status 0 stands for a port where nothing listens. The address stays changed afterwards, so
    // this entry has to be the last.
    if (status == 0) UsePlatformAt("http://127.0.0.1:1/");
    server_.Answer(status, body);
    std::optional<ApiFailure> failure;
    bool answered = false;
    TambrelAppApi::obtainCashReward(200).Then(
        system_, "test", [&](const ApiAnswer&) { answered = true; },
        [&](ApiFailure kind) { failure = kind; });
    Step();
    // Exactly one of the two callbacks must run for each answer.
    EXPECT_EQ(answered, !expected);
    EXPECT_EQ(failure, expected);
  }
  EXPECT_EQ(LogCount("holds no amount that can be"), 2);
}

TEST_F(Client, AServerThatVouchesOnlyForItselfIsNotTrusted) {
  // OpenSSL objects are released by their own functions, so these are handed to the shared
  // pointers as deleters.
  const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::shared_ptr<X509> certificate(X509_new(), X509_free);
  // The name belongs to the certificate: adding to it changes the certificate, and it must not be
  // freed here.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same, which makes the certificate self-signed. Its name fits the
  // host and it is valid from ten minutes ago to ten minutes ahead, so the lack of a known issuer
  // is the only reason left to reject it.
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers all fields set before it.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  // Keeps a proxy set in the surroundings from standing between the client and the local server.
  setenv("no_proxy", "127.0.0.1", 1);
  httplib::SSLServer impostor(certificate.get(), key.get());
  const int port = impostor.bind_to_any_port("127.0.0.1");
  const std::jthread listener([&] { impostor.listen_after_bind(); });
  while (!impostor.is_running()) std::this_thread::yield();
  const HttpResponse response = FetchNow({.url = fmt::format("https://127.0.0.1:{}/", port)});
  // Ends listen_after_bind(), without which the jthread would wait forever when it joins at the
  // end of the test.
  impostor.stop();
  EXPECT_THAT(response.error, ::testing::HasSubstr("certificate"));
}

TEST_F(Client, TheSecretsReachTheLogByNoRoad) {
  ExpectError("not a JSON object");
  ExpectError("environment");
  // Before any login, when the game holds no secret, an answer may already repeat one.
  for (const char* text : {R"({"balance":1,"account":{"token":"SECRET5","mac_key":"SECRET6"}})",
                           R"({"balance":1,"list":[{"mac_key":{"v":"SECRET7"}}]})"}) {
    server_.Answer(200, text);
    // One point is less than a cent, so an accepted answer reads 0 here, while a failed one would
    // read -1.
    EXPECT_EQ(CashOf(TambrelAppApi::GetCashBalance(), "balance"), 0) << text;
  }
  EXPECT_EQ(LogCount(R"({"balance":1,"account":{"token":"***","mac_key":"***"}})"), 1)
      << "the rest of the answer as it came";

  // The same secrets come well formed, cut off in the middle and inside a string that holds JSON
  // itself. The last two may throw, so the calls are guarded.
  for (const char* text : {R"({"environment":{"token":"SECRET1","mac":"SECRET2"}})",
                           R"({"environment":{"token":"SECRET1","mac":"SECRET2)",
                           R"({"token":"SECRET1","environment":"{\"mac\":\"SECRET2\"}"})"}) {
    Guarded([&] { system_.NativeSetUserInfo(text); });
  }
  // Later answers repeat this token. Were it not held, the search of the log would prove less, so
  // the test stops here.
  ASSERT_EQ(Environment::token, "SECRET1");
  system_.NativeSetUserInfo(R"({"fake":false,"environment":{"token":"SECRET1","env":"debug"}})");
  EXPECT_EQ(LogCount(R"(NativeSetUserInfo{"fake":false,"environment":{"token":"","env":"debug"}})"),
            1)
      << "the host's text in its own order, without the secret";

  // The token comes back inside plain text and as part of a value whose field name gives no hint,
  // so hiding fields by name is not enough.
  for (const char* text : {"Cannot GET /bonus_cash/balance?token=SECRET1",
                           R"({"balance":1,"asked":"/bonus_cash/balance?token=SECRET1"})"}) {
    server_.Answer(200, text);
    CashOf(TambrelAppApi::GetCashBalance(), "balance");
  }
  // A login answer that breaks off holds new secrets that the game has never stored and that no
  // parser can pick out.
  server_.Answer(200, R"({"token":"SECRET3","mac_key":"SECRET4)");
  TambrelAppApi::loginInByDeviceId().ThenStoreLogin(system_);
  UsePlatformAt("nowhere://");
  CashOf(TambrelAppApi::GetCashBalance(), "balance");
  // All the made-up secrets begin with the same word, so one count covers every road tried above.
  EXPECT_EQ(LogCount("SECRET"), 0);
}

}  // namespace
}  // namespace fp
