/*
 * Drives the config service through its public calls: single values are converted from text, then
 * whole fetches run against real sources. The fixture owns one service with four defaults, and a
 * test points it at a source, fetches, then activates, in that order. Fetch makes the asynchronous
 * call synchronous by draining the main-thread queue until the completion runs. Sources are files,
 * special files or a one-shot HTTP server on the loopback address, and broken ones are told apart
 * by a fragment of their error text.
 */
#include "engine/services/remote_config_service.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/services/remote_config_json.h"
#include "engine/storage/files.h"
#include "engine/storage/main_thread_queue.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(ConfigValue, ReadsTextAsTheAskedType) {
    struct Case {
        const char* text;
        // Fractions are not truncated: "0.01" has no integer reading and gives the fallback -1,
        // while "30.0" is whole and gives 30. Trailing letters reject the whole text, so "12abc"
        // is not read as 12.
        std::int64_t asLong;
        double asDouble;
        bool asBool;
    };
    // Fallbacks: -1, -1.5, and true for the boolean column.
    const Case cases[] = {
        {"30", 30, 30.0, true},       {" -7 ", -7, -7.0, true},  {"+5", 5, 5.0, true},
        {"0.01", -1, 0.01, true},     {"30.0", 30, 30.0, true},  {"true", -1, -1.5, true},
        {"FALSE", -1, -1.5, false},   {"0", 0, 0.0, false},      {"abc", -1, -1.5, true},
        {"", -1, -1.5, true},         {"12abc", -1, -1.5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const tt::ConfigValue value(c.text, tt::ConfigValueSource::Remote);
        EXPECT_EQ(value.LongValue(-1), c.asLong);
        EXPECT_DOUBLE_EQ(value.DoubleValue(-1.5), c.asDouble);
        // With true as the fallback, only the rows expecting false prove that a boolean was
        // parsed; "30", "true" and "abc" would give true either way.
        EXPECT_EQ(value.BooleanValue(true), c.asBool);
    }
}

// googletest builds a new fixture for each test, so values activated in one test are not seen by
// the next.
class RemoteConfigServiceTest : public testing::Test {
protected:
    void SetUp() override {
        // One default of each type the tests read back. "3|8|15" doubles as the marker for
        // "nothing was activated", since the sources that parse carry "5|12" instead.
        service.SetDefaults({{"interstitialAds_Interval", std::int64_t{30}},
                             {"taichi_Threshold", 0.01},
                             {"levelRateData", std::string("3|8|15")},
                             {"flag", false}});
    }

    // Fetches and drains the main-thread queue until the completion has run.
    tt::FetchTask Fetch() {
        // Stays empty until the completion fills it, which is also the loop's exit condition. The
        // completion runs inside RunMainThreadPosts on this same thread, so plain locals captured
        // by reference need no lock.
        std::optional<tt::FetchTask> result;
        const auto mainThread = std::this_thread::get_id();
        service.FetchAsync(std::chrono::seconds(0), [&](const tt::FetchTask& task) {
            EXPECT_TRUE(std::this_thread::get_id() == mainThread);
            result = task;
        });
        // A bounded wait: 5000 rounds of at least 1 ms give a slow fetch five seconds or more, and
        // a lost completion ends as a failed expectation instead of a hung test.
        for (int i = 0; i < 5000 && !result; ++i) {
            tt::RunMainThreadPosts();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(result) << "fetch never completed";
        // After a timeout a default task is returned, so the caller's checks go on without reading
        // an empty optional.
        return result.value_or(tt::FetchTask{});
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper: if the write fails,
    // Configure is skipped but the calling test continues.
    void UseSourceText(const std::string& text) {
        const fs::path file = dir / "remote.json";
        ASSERT_TRUE(tt::WriteTextFileAtomic(file, text));
        service.Configure({file.string()});
    }

    // Declared before the service and therefore destroyed after it, so the folder object outlives
    // the service that reads from it.
    tt_test::ScratchFolder dir{"found_remote_config"};
    tt::RemoteConfigService service;
};

TEST_F(RemoteConfigServiceTest, FetchedValuesReplaceDefaultsOnlyOnceActivated) {
    UseSourceText(R"({"levelRateData":"5|12","interstitialAds_Interval":45,"flag":true,"extra":[1,2]})");
    const auto task = Fetch();
    EXPECT_EQ(task.status, tt::FetchTaskStatus::Completed);
    EXPECT_EQ(service.Info().lastFetchStatus, tt::LastFetchStatus::Success);
    // A completed fetch only stores the new values; readers keep seeing the default until
    // Activate.
    EXPECT_EQ(service.GetValue("levelRateData").StringValue(), "3|8|15");

    EXPECT_TRUE(service.Activate());
    // The first call consumed the fetched set, so a second one has nothing new to apply and
    // returns false.
    EXPECT_FALSE(service.Activate());
    EXPECT_EQ(service.GetValue("levelRateData").StringValue(), "5|12");
    EXPECT_EQ(service.GetValue("levelRateData").Source(), tt::ConfigValueSource::Remote);
    EXPECT_EQ(service.GetValue("interstitialAds_Interval").LongValue(), 45);
    EXPECT_TRUE(service.GetValue("flag").BooleanValue());
    // A value that is not a scalar is handed out as its compact JSON text.
    EXPECT_EQ(service.GetValue("extra").StringValue(), "[1,2]");
    // Keys the source does not carry keep their defaults.
    EXPECT_DOUBLE_EQ(service.GetValue("taichi_Threshold").DoubleValue(), 0.01);
    EXPECT_EQ(service.GetValue("taichi_Threshold").Source(), tt::ConfigValueSource::Default);
    // Neither a default nor a fetched key: the value still exists, marked by a third source kind.
    EXPECT_EQ(service.GetValue("unknown").Source(), tt::ConfigValueSource::Static);
}

TEST_F(RemoteConfigServiceTest, UnreachableOrBrokenSourcesFailWithReasonError) {
    // What has to be created at the source path before fetching. Nothing also covers sources that
    // already exist, such as the device.
    enum class Make { Nothing, File, Folder, Fifo };
    struct Case {
        const char* name;
        std::string source;
        Make make;
        std::string text;  // the file's contents
        const char* reason;
    };
    // Well under the size limit: with its wrapper the text is 200,006 bytes, so it has to be the
    // nesting that gets it refused.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {"offline (no source)", "", Make::Nothing, "", "offline"},
        {"missing file", (dir / "missing.json").string(), Make::Nothing, "", "cannot open"},
        {"not JSON", (dir / "broken.json").string(), Make::File, "{\"levelRateData\":", "not a JSON object"},
        {"not an object", (dir / "array.json").string(), Make::File, "[1,2,3]", "not a JSON object"},
        {"refused connection", "http://127.0.0.1:9/config.json", Make::Nothing, "", "127.0.0.1"},
        // Printing nested values recurses once per level: this used to overflow the worker's stack.
        {"nested 100000 deep", (dir / "deep.json").string(), Make::File, "{\"a\":" + deep + "}",
         "nested deeper"},
        {"over 1 MiB", (dir / "large.json").string(), Make::File,
         "{\"a\":\"" + std::string(tt::MAX_REMOTE_CONFIG_BYTES, 'x') + "\"}", "larger than"},
        {"a folder", (dir / "folder.json").string(), Make::Folder, "", "folder"},
        // Nobody ever writes into it: a read would hold the worker, and the exit, forever.
        {"a FIFO", (dir / "fifo.json").string(), Make::Fifo, "", "not a regular file"},
        {"a device that never ends", "/dev/zero", Make::Nothing, "", "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make == Make::File) {
            ASSERT_TRUE(tt::WriteTextFileAtomic(c.source, c.text));
        } else if (c.make == Make::Folder) {
            ASSERT_TRUE(fs::create_directory(c.source));
        } else if (c.make == Make::Fifo) {
            // Mode 0600 lets the owner open the FIFO, so the refusal comes from the kind of file
            // and not from its permissions.
            ASSERT_EQ(::mkfifo(c.source.c_str(), 0600), 0);
        }
        service.Configure({c.source});
        const auto task = Fetch();
        EXPECT_EQ(task.status, tt::FetchTaskStatus::Faulted);
        EXPECT_NE(task.error.find(c.reason), std::string::npos) << task.error;
        EXPECT_EQ(service.Info().lastFetchStatus, tt::LastFetchStatus::Failure);
        EXPECT_EQ(service.Info().lastFetchFailureReason, tt::FetchFailureReason::Error);
        // All cases share one service and none of them succeeds, so there is never a fetched set
        // to activate and the default stays in force.
        EXPECT_FALSE(service.Activate());
        EXPECT_EQ(service.GetValue("levelRateData").StringValue(), "3|8|15");
    }
}

// Answers one HTTP request on a local port with a fixed body, then closes.
class OneAnswerServer {
public:
    explicit OneAnswerServer(std::string body) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Zeroing the address leaves the port at 0, which asks the system for a free one;
        // getsockname reads back the port it chose.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
        // Listening starts before the thread does, so a client that connects before accept is
        // reached waits in the backlog instead of being refused.
        EXPECT_EQ(::listen(listener_, 1), 0);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The body is moved into the lambda because the thread runs on after the constructor's
        // parameter is gone.
        thread_ = std::thread([this, body = std::move(body)] {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            char request[4096];
            [[maybe_unused]] const auto got = ::recv(client, request, sizeof(request), 0);
            const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                       "\r\nConnection: close\r\n\r\n" + body;
            // One send may take only part of a body over 1 MiB, so the loop resumes at the first
            // unsent byte. A client that stops reading early ends it through the error return;
            // MSG_NOSIGNAL keeps that from raising SIGPIPE, which would kill the test process.
            for (std::size_t sent = 0; sent < answer.size();) {
                const auto n = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            ::close(client);
        });
    }
    // The order matters: on Linux the shutdown wakes an accept that is still waiting, so join
    // cannot hang when no client came. The descriptor is closed only after the thread can no
    // longer use it.
    ~OneAnswerServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/config.json"; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(RemoteConfigServiceTest, WebSourcesAreReadWithinTheSameBounds) {
    struct Case {
        const char* name;
        std::string body;
        const char* reason;  // empty: the fetch succeeds
    };
    const Case cases[] = {
        {"a plain answer", R"({"levelRateData":"5|12"})", ""},
        {"nested 100000 deep", "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nested deeper"},
        {"over 1 MiB", "{\"a\":\"" + std::string(tt::MAX_REMOTE_CONFIG_BYTES, 'x') + "\"}", "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One server per case, since it answers a single request. Its destructor joins the thread
        // at the end of each round.
        OneAnswerServer server(c.body);
        service.Configure({server.Url()});
        const auto task = Fetch();
        if (*c.reason == '\0') {
            EXPECT_EQ(task.status, tt::FetchTaskStatus::Completed) << task.error;
            EXPECT_TRUE(service.Activate());
            EXPECT_EQ(service.GetValue("levelRateData").StringValue(), "5|12");
        } else {
            EXPECT_EQ(task.status, tt::FetchTaskStatus::Faulted);
            EXPECT_NE(task.error.find(c.reason), std::string::npos) << task.error;
        }
    }
}

TEST_F(RemoteConfigServiceTest, SimulatedThrottlingRefusesTheFetchUntilLater) {
    UseSourceText(R"({"levelRateData":"5|12"})");
    // Starting from the current settings keeps the readable source set above, so throttling is the
    // only cause left for the failure.
    tt::RemoteConfigSettings settings = service.Settings();
    settings.simulateThrottling = true;
    settings.throttleDuration = std::chrono::seconds(600);
    service.Configure(settings);
    // Taken before the fetch, so an end time of "now + 600 s" computed during it can only be equal
    // or later; hence the check for at least, not for equality.
    const auto before = std::chrono::system_clock::now();
    const auto task = Fetch();
    EXPECT_EQ(task.status, tt::FetchTaskStatus::Faulted);
    EXPECT_EQ(service.Info().lastFetchStatus, tt::LastFetchStatus::Failure);
    EXPECT_EQ(service.Info().lastFetchFailureReason, tt::FetchFailureReason::Throttled);
    EXPECT_GE(service.Info().throttledEndTime, before + std::chrono::seconds(600));
    EXPECT_FALSE(service.Activate());
}

}  // namespace
