/*
 * Sends requests to a small local server and advances frames until the operation reports that it
 * is done. Replies, HTTP errors and failed connections all end that way; the result value tells
 * them apart. The server also records what it received, so the outgoing side can be checked.
 */
#include "engine/WebRequest.h"
#include "support/EngineTest.h"
#include "support/LocalHttpServer.h"

using Engine::WebRequest;
using TestSupport::LocalHttpServer;

namespace {

class WebRequestTest : public TestSupport::EngineTest {};

TEST_F(WebRequestTest, PostsBodyAndHeadersAndReadsTheReplyInTheFrameLoop)
{
    LocalHttpServer server([](const LocalHttpServer::Request& r) {
        return LocalHttpServer::Response{200, "{\"echo\":" + r.body + "}"};
    });
    auto req = WebRequest::Post(server.baseUrl() + "request", "{\"a\":1}");
    req->SetRequestHeader("Authorization", "tok");
    auto op = req->SendWebRequest();
    // Sending returns at once; the operation turns done only while frames run.
    EXPECT_FALSE(op->isDone());
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return op->isDone(); }));
    EXPECT_EQ(req->result(), WebRequest::Result::Success);
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "{\"echo\":{\"a\":1}}");
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/request");
    // The server's record uses lower-case header names.
    EXPECT_EQ(seen[0].headers.at("authorization"), "tok");
    // Not set by the test, so it is the default for a posted body.
    EXPECT_EQ(seen[0].headers.at("content-type"), "application/json");
    EXPECT_EQ(WebRequest::RunningCount(), 0u);
}

TEST_F(WebRequestTest, ReportsHttpAndConnectionErrors)
{
    LocalHttpServer server([](const LocalHttpServer::Request&) { return LocalHttpServer::Response{500, "boom"}; });
    auto http = WebRequest::Post(server.baseUrl(), "");
    auto op = http->SendWebRequest();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return op->isDone(); }));
    EXPECT_EQ(http->result(), WebRequest::Result::ProtocolError);
    EXPECT_EQ(http->error(), "HTTP/1.1 500");
    // An error status still leaves the reply's body readable.
    EXPECT_EQ(http->text(), "boom");

    // A port nobody listens on: the server's own port once it is gone.
    int closedPort = 0;
    {
        // Needs no handler: only its port is read.
        LocalHttpServer gone(nullptr);
        closedPort = gone.port();
    }
    auto refused = WebRequest::Post("http://127.0.0.1:" + std::to_string(closedPort) + "/", "");
    auto op2 = refused->SendWebRequest();
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return op2->isDone(); }));
    EXPECT_EQ(refused->result(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(WebRequestTest, RefusesOtherSchemes)
{
    auto req = WebRequest::Post("file:///etc/passwd", "");
    auto op = req->SendWebRequest();
    // A refused scheme also finishes through the frame loop, so a waiting caller is not left
    // hanging.
    ASSERT_TRUE(TestSupport::FramesUntil([&] { return op->isDone(); }));
    EXPECT_EQ(req->result(), WebRequest::Result::ConnectionError);
    EXPECT_TRUE(req->text().empty());
}

} // namespace
