/*
 * Exercises the account connection: login, queued requests, the account name, log redaction and
 * the check on the server address. The offline tests complete without any server. The online ones
 * run a local HTTP server whose answers are scripted through fixture members, then compare what
 * the callbacks heard, what was logged and what the server received. A request logs in first when
 * there is no token, stays queued until it succeeds, and reports through its callback on each
 * attempt. The connection is a singleton, so login state and queue carry over from step to step
 * within a test.
 */
#include "account/MgrData.h"
#include "account/MgrServer.h"
#include "account/MgrServerConnect.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

#include <fstream>

using Game::MgrServerConnect;
using TestSupport::FramesUntil;
using TestSupport::LocalHttpServer;

namespace {

// Smallest possible save record: its one field tells a record read from a server copy (41) from a
// default one (0).
struct Probe {
    int coin = 0;
    QV_JSON(Probe, coin)
};

class MgrServerConnectTest : public TestSupport::EngineTest {
protected:
    MgrServerConnect& Connect() { return *MgrServerConnect::getInstance(); }
    // Runs engine frames until the task is done. The assertion leaves only this helper, so after a
    // timeout the test body still goes on to its own checks. The task is held by reference, and a
    // temporary passed in lives until the call returns.
    void RunToEnd(const Engine::Task<>& task) { ASSERT_TRUE(FramesUntil([&] { return task.IsCompleted(); })); }
    // Looks for the text anywhere inside a line, at any log level, so a secret embedded in a
    // longer message is found too.
    bool LogHasText(const std::string& text) const
    {
        for (const auto& line : log.lines()) {
            if (line.text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MgrServerConnectTest, OfflineLoginStoresTheSentinelOnceAndRequestsCompleteLocally)
{
    MgrServerConnect::SetServerOffline(true);
    int listened = 0;
    MgrServerConnect::ServerResponseInfo heard;
    Connect().loginListener().Add([&](const MgrServerConnect::ServerResponseInfo& info) {
        ++listened;
        heard = info;
    });
    std::vector<bool> results;
    RunToEnd(Connect().DoLogin([&](bool ok) { results.push_back(ok); }));
    // The second login finds the token of the first: its callback still hears true, but the
    // listener is not called again and the token sequence stays at 1.
    RunToEnd(Connect().DoLogin([&](bool ok) { results.push_back(ok); }));
    EXPECT_EQ(listened, 1);
    EXPECT_TRUE(heard.errDesc.empty());
    EXPECT_FALSE(heard.token.has_value());
    EXPECT_FALSE(heard.dataList.has_value());
    EXPECT_FALSE(heard.version.has_value());
    EXPECT_EQ(results, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Connect().IsLogined());
    EXPECT_EQ(Connect().tokenSequence(), 1u);

    // Starts with a value, so an empty result proves that the callback ran. The later tests preset
    // their results in the same way.
    std::optional<std::string> error = "unset";
    RunToEnd(Connect().DoRequest("Server_QNMgr", "Ping", Engine::Json::array(), [&](const auto& e) { error = e; }));
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(Connect().requestCount(), 0u);

    // The sentinel is an offline token: switched on, the account counts as logged out.
    MgrServerConnect::SetServerOffline(false);
    EXPECT_FALSE(Connect().IsLogined());
}

TEST_F(MgrServerConnectTest, TheOfflineSwitchLastsForOneRuntime)
{
    // A copy held by the test, since the same settings have to start the next runtime after the
    // shutdown.
    const Engine::Runtime::Settings settings = Engine::Runtime::settings();
    // Switched each way in turn: the next runtime starts from the build's setting every time.
    for (const bool offline : {!MgrServerConnect::Server_Offline, MgrServerConnect::Server_Offline}) {
        MgrServerConnect::SetServerOffline(offline);
        // Both rounds end on the opposite of the build's setting. If that setting is false, the
        // rounds switch true, true and then false, true, and the new runtime must read false each
        // time.
        MgrServerConnect::SetServerOffline(!MgrServerConnect::Server_Offline);
        EXPECT_EQ(MgrServerConnect::IsServerOffline(), !MgrServerConnect::Server_Offline);
        Engine::Runtime::Shutdown();
        Engine::Runtime::Initialize(settings);
        EXPECT_EQ(MgrServerConnect::IsServerOffline(), MgrServerConnect::Server_Offline);
    }
}

TEST_F(MgrServerConnectTest, RequestRecordKeepsItsShapeWhateverTheParametersHold)
{
    // Compared as text, which pins the member order and shows that empty parameters are written as
    // [] and not left out.
    EXPECT_EQ(MgrServerConnect::BuildRequestText("Server_QNMgr", "CommitAction", Engine::Json::array()),
        "{\"logicPath\":\"Server_QNMgr\",\"funcName\":\"CommitAction\",\"params\":[]}");
    // Pasted in unescaped, this text would close its string and array and add a member of its own.
    // Escaped, the record parses back to exactly three members with the text unchanged.
    const std::string hostile = "x\"],\"evil\":[\"";
    const Engine::Json record =
        Engine::ParseJson(MgrServerConnect::BuildRequestText(hostile, hostile, Engine::Json::array({hostile, 3})));
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record.size(), 3u);
    EXPECT_EQ(record["logicPath"], hostile);
    EXPECT_EQ(record["params"], Engine::Json::array({hostile, 3}));
}

TEST_F(MgrServerConnectTest, AccountNameIsBuiltOnceAndReplacedWhenOfAnotherVersion)
{
    const std::string name = MgrServerConnect::GetDeviceAccName();
    EXPECT_EQ(name, "1AIDE" + Engine::Application::deviceUniqueIdentifier());
    EXPECT_EQ(Game::MgrData::LoadData<MgrServerConnect::AccInfo>("data/account")->accName, name);

    // A stored name that starts with 1 wins over the built one, even though it does not contain
    // this device's identifier.
    Game::MgrData::SaveData(MgrServerConnect::AccInfo{"1kept"}, "data/account");
    EXPECT_EQ(MgrServerConnect::GetDeviceAccName(), "1kept");

    for (const std::string stale : {"2old", ""}) {
        // Both stale names lack the leading 1, so the name is built again. The file is checked as
        // well as the return value, because the replacement must be stored too.
        Game::MgrData::SaveData(MgrServerConnect::AccInfo{stale}, "data/account");
        EXPECT_EQ(MgrServerConnect::GetDeviceAccName(), name);
        EXPECT_EQ(Game::MgrData::LoadData<MgrServerConnect::AccInfo>("data/account")->accName, name);
    }
    EXPECT_EQ(log.Count("account name of another version replaced"), 1); // "2old"; nothing to lose in ""
}

TEST_F(MgrServerConnectTest, RedactsTokensAccountNamesAndSaveContentsForTheLog)
{
    // The save content is JSON held as a string inside JSON, so its quotes are escaped once more.
    // Token and content must vanish, while the path stays readable for whoever reads the log.
    const std::string shown = MgrServerConnect::RedactForLog(
        "{\"errDesc\":\"\",\"token\":\"secret-token\",\"dataList\":[{\"path\":\"data/root\",\"content\":\"{\\\"coin\\\":5}\"}]}");
    EXPECT_EQ(shown.find("secret-token"), std::string::npos);
    EXPECT_EQ(shown.find("coin"), std::string::npos);
    EXPECT_NE(shown.find("data/root"), std::string::npos);
    // Login carries the account name as a plain parameter, so requests need redacting as much as
    // answers do. The function name has to survive.
    const std::string request = MgrServerConnect::RedactForLog(
        MgrServerConnect::BuildRequestText("Server_QNMgr", "Login", Engine::Json::array({"1AIDEabc"})));
    EXPECT_EQ(request.find("1AIDEabc"), std::string::npos);
    EXPECT_NE(request.find("Login"), std::string::npos);
}

// Adds a local server and points the connection at it. Tests script the server by setting
// loginReply and requestReplies before they start a task.
class OnlineConnectTest : public MgrServerConnectTest {
protected:
    void SetUp() override
    {
        MgrServerConnectTest::SetUp();
        // Each new runtime goes back to the build's offline setting, so the switch is set again
        // for every test, after the base set-up.
        MgrServerConnect::SetServerOffline(false);
        server = std::make_unique<LocalHttpServer>([this](const LocalHttpServer::Request& r) { return Answer(r); });
        Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, server->baseUrl());
    }
    void TearDown() override
    {
        // The server's handler captures this fixture, so the server goes before the rest is torn
        // down. A test that has already dropped the server makes this a no-op.
        server.reset();
        MgrServerConnectTest::TearDown();
    }

    // Answers /login with a numbered token (tk1, tk2 and so on) unless loginReply is set. Any
    // other path takes the next scripted reply, or a plain success once the script is used up.
    LocalHttpServer::Response Answer(const LocalHttpServer::Request& r)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (r.path == "/login") {
            // Counted even when loginReply supplies the answer, so the number is that of logins
            // received, not of tokens given out.
            ++logins;
            return {200, loginReply.empty() ? "{\"token\":\"tk" + std::to_string(logins) + "\"}" : loginReply};
        }
        if (!requestReplies.empty()) {
            LocalHttpServer::Response rep = requestReplies.front();
            // Each scripted reply serves one request. A single scripted failure is therefore
            // followed by success on the retry.
            requestReplies.erase(requestReplies.begin());
            return rep;
        }
        return {200, "{\"errDesc\":\"\"}"};
    }

    std::unique_ptr<LocalHttpServer> server;
    std::mutex mutex;
    int logins = 0;
    std::string loginReply;
    std::vector<LocalHttpServer::Response> requestReplies;
};

TEST_F(OnlineConnectTest, LogsInAndSendsARequestWithTheTokenWithoutLoggingIt)
{
    loginReply = "{\"errDesc\":\"\",\"token\":\"tk-secret\",\"dataList\":[{\"path\":\"data/root\",\"content\":\"{}\"}],"
                 "\"version\":\"1.0.0_1.2.0\"}";
    MgrServerConnect::ServerResponseInfo heard;
    Connect().loginListener().Add([&](const MgrServerConnect::ServerResponseInfo& info) { heard = info; });
    bool result = false;
    RunToEnd(Connect().DoLogin([&](bool ok) { result = ok; }));
    EXPECT_TRUE(result);
    EXPECT_TRUE(Connect().IsLogined());
    ASSERT_TRUE(heard.dataList.has_value());
    ASSERT_EQ(heard.dataList->size(), 1u);
    EXPECT_EQ((*heard.dataList)[0].path, "data/root");
    EXPECT_EQ(heard.version, "1.0.0_1.2.0");

    std::optional<std::string> error = "unset";
    RunToEnd(Connect().DoRequest("Server_QNMgr", "Ping", Engine::Json::array({1, "a"}), [&](const auto& e) { error = e; }));
    EXPECT_FALSE(error.has_value());
    const auto seen = server->requests();
    // One login and one request: DoRequest uses the token it finds and does not log in again.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/login");
    // There is no token to send at login. The request then carries it as the bare header value,
    // without a scheme word before it.
    EXPECT_EQ(seen[0].headers.count("authorization"), 0u);
    EXPECT_EQ(Engine::ParseJson(seen[0].body)["params"][0], MgrServerConnect::GetDeviceAccName());
    EXPECT_EQ(seen[1].path, "/request");
    EXPECT_EQ(seen[1].headers.at("authorization"), "tk-secret");
    EXPECT_EQ(seen[1].body, "{\"logicPath\":\"Server_QNMgr\",\"funcName\":\"Ping\",\"params\":[1,\"a\"]}");
    // Shows that both answers were logged at all. Without this, the two checks for missing secrets
    // below would also pass on an empty log.
    EXPECT_TRUE(log.Contains("DoLogin response"));
    EXPECT_TRUE(log.Contains("DoRequest response"));
    EXPECT_FALSE(LogHasText("tk-secret"));
    EXPECT_FALSE(LogHasText(MgrServerConnect::GetDeviceAccName()));
}

TEST_F(OnlineConnectTest, NotLoginedDropsTheTokenAndTheNextRunLogsInAgain)
{
    // No login came before, so DoRequest logs in by itself and gets tk1. This reply then makes the
    // connection drop that token.
    requestReplies = {{200, "{\"errDesc\":\"not logined\"}"}};
    std::vector<std::optional<std::string>> errors;
    RunToEnd(Connect().DoRequest("Server_QNMgr", "Ping", Engine::Json::array(), [&](const auto& e) { errors.push_back(e); }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "request failed");
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "failed not logined"));
    EXPECT_FALSE(Connect().IsLogined());
    EXPECT_EQ(Connect().requestCount(), 1u);

    // Runs the queue again: a new login gives tk2, the kept request is sent with it, and the same
    // callback is called a second time, now without an error.
    RunToEnd(Connect().internalDoRequest());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_FALSE(errors[1].has_value());
    EXPECT_EQ(logins, 2);
    EXPECT_EQ(Connect().requestCount(), 0u);
    const auto seen = server->requests();
    EXPECT_EQ(seen.back().headers.at("authorization"), "tk2");
}

TEST_F(OnlineConnectTest, BrokenAnswersFailTheRequestAndKeepItQueued)
{
    struct Case {
        LocalHttpServer::Response reply;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {{200, "<html>oops"}, "wrong response format"},
        {{200, "[1,2]"}, "wrong response format"},
        {{500, "{}"}, "webRequest err HTTP/1.1 500"},
        {{200, "{\"errDesc\":\"busy\"}"}, "failed busy"},
    };
    // Logged in beforehand, so each case starts with a token and its scripted reply meets the
    // request itself.
    RunToEnd(Connect().DoLogin());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        log.Clear();
        requestReplies = {c.reply};
        // The queued request's callback refers to this variable and runs again on the retry, so
        // the queue has to be emptied before the round ends.
        std::optional<std::string> error;
        RunToEnd(Connect().DoRequest("Server_QNMgr", "Ping", Engine::Json::array(), [&](const auto& e) { error = e; }));
        EXPECT_EQ(error, "request failed");
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.logged));
        // Unlike "not logined", these failures keep the token, so the retry needs no new login.
        EXPECT_TRUE(Connect().IsLogined());
        // Leave the queue empty for the next case.
        RunToEnd(Connect().internalDoRequest());
        EXPECT_EQ(Connect().requestCount(), 0u);
    }
}

TEST_F(OnlineConnectTest, AFailedLoginReportsFalseAndTheRequestFailsWithLoginFailed)
{
    struct Case {
        std::string reply;
        const char* logged;
    };
    int heard = 0;
    Connect().loginListener().Add([&](const MgrServerConnect::ServerResponseInfo&) { ++heard; });
    // The last reply below is 226 bytes long and does hold a token, so only its size can make it
    // fail. The other replies stay under 128 bytes and fail for their own reasons.
    Engine::Application::SetSetting(MgrServerConnect::MaxAnswerBytesSetting, 128);
    for (const Case& c : std::vector<Case>{{"not json", "DoLogin wrong response format"},
             {"{\"errDesc\":\"banned\"}", "DoLogin failed banned"},
             {R"({"errDesc":"","dataList":[{"path":"data/root","content":"{}"}]})", "DoLogin answer without token"},
             {R"({"errDesc":"","token":""})", "DoLogin answer without token"},
             {R"({"token":"t","version":")" + std::string(200, 'x') + "\"}", "answer larger than 128 bytes"}}) {
        loginReply = c.reply;
        log.Clear();
        bool result = true;
        RunToEnd(Connect().DoLogin([&](bool ok) { result = ok; }));
        EXPECT_FALSE(result) << c.reply;
        EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, c.logged)) << c.reply;
    }
    EXPECT_EQ(heard, 0); // no server copies of a failed login are taken in
    std::optional<std::string> error;
    // loginReply still holds the oversized answer, so the login that the request needs fails as
    // well. The request is not sent and stays queued.
    RunToEnd(Connect().DoRequest("Server_QNMgr", "Ping", Engine::Json::array(), [&](const auto& e) { error = e; }));
    EXPECT_EQ(error, "login failed");
    EXPECT_EQ(Connect().requestCount(), 1u);

    // The server is gone: a transport failure.
    server.reset();
    bool result = true;
    RunToEnd(Connect().DoLogin([&](bool ok) { result = ok; }));
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "DoLogin with failed"));
}

TEST_F(OnlineConnectTest, TheLoginsServerCopiesReachTheSaveStore)
{
    // Must exist before the login, as the listener hears the answer only while it is being given
    // out.
    Game::MgrServer::getInstance(); // listens to the login
    // The content is the text of a whole save record: the value sits under saveObj, with its ticks
    // and data version beside it.
    loginReply = R"({"token":"t","dataList":[{"path":"data/probe",)"
                 R"("content":"{\"saveObj\":{\"coin\":41},\"saveTick\":3,\"commitTick\":3,\"dataVersion\":3}"}]})";
    RunToEnd(Connect().DoLogin());
    EXPECT_TRUE(Game::MgrData::IsDataExist("data/probe"));
    // The factory would give coin 0, so 41 proves that registering picked up the server's copy.
    const Probe* probe = Game::MgrData::getInstance()->RegisterSaveData<Probe>("data/probe", [] { return Probe{}; });
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->coin, 41);
}

TEST(ServerAddrTest, OnlyHttpsOrPlainHttpToThisMachine)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://game.example.com/api/", true},
        {"HTTPS://game.example.com:443/", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.12.0.9/", true},
        {"http://localhost/", true},
        {"http://[::1]:9000/", true},
        {"http://game.example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0.256/", false},
        {"http://localhost.example.com/", false},
        {"http://localhost:80@game.example.com/", false},
        {"http://127.0.0.1@game.example.com/", false},
        {"http://[::1].example.com/", false},
        {"ftp://game.example.com/", false},
        {"https://", false},
        {"game.example.com/", false},
        {"", false},
    };
    for (const auto& [addr, allowed] : cases) {
        EXPECT_EQ(MgrServerConnect::IsServerAddrAllowed(addr), allowed) << addr;
    }
}

TEST_F(OnlineConnectTest, AServerAddressInClearIsABrokenSettingAndNothingIsSent)
{
    // Replaces the local server's address that the set-up stored.
    Engine::Application::SetSetting(MgrServerConnect::ServerAddrSetting, "http://game.example.com/");
    bool result = true;
    RunToEnd(Connect().DoLogin([&](bool ok) { result = ok; }));
    EXPECT_FALSE(result);
    EXPECT_TRUE(log.ContainsAt(Engine::LogLevel::Error, "serverAddr http://game.example.com/ is not an https address"));
    // A bad address is treated as a setting that no retry can mend: the callback still hears
    // false, and the application asks to quit with exit code 1.
    EXPECT_TRUE(Engine::Application::quitRequested());
    EXPECT_EQ(Engine::Application::exitCode(), 1);
    EXPECT_TRUE(server->requests().empty());
}

TEST_F(OnlineConnectTest, RequestsTakeTurnsUnderTheLockAndCompleteInQueueOrder)
{
    // Puts the login at index 0 of the server's list, so that the two requests are found at 1 and
    // 2.
    RunToEnd(Connect().DoLogin());
    std::vector<int> done;
    Engine::Task<> first = Connect().DoRequest("Server_QNMgr", "A", Engine::Json::array(), [&](const auto& e) {
        EXPECT_FALSE(e.has_value());
        done.push_back(1);
    });
    // Queued while the first one holds the request lock: it waits its turn.
    Engine::Task<> second = Connect().DoRequest("Server_QNMgr", "B", Engine::Json::array(), [&](const auto& e) {
        EXPECT_FALSE(e.has_value());
        done.push_back(2);
    });
    // Checked before any frame has run for them: both requests are queued by the call itself.
    EXPECT_EQ(Connect().requestCount(), 2u);
    ASSERT_TRUE(FramesUntil([&] { return first.IsCompleted() && second.IsCompleted(); }));
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    const auto seen = server->requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(Engine::ParseJson(seen[1].body)["funcName"], "A");
    EXPECT_EQ(Engine::ParseJson(seen[2].body)["funcName"], "B");
}

} // namespace
