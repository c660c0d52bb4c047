/*
 * Checks which addresses Application::OpenURL accepts and what becomes of the accepted ones. The
 * first test runs a table of addresses against the harness's own record of opened ones. The second
 * installs an opener and checks that its answer becomes the result of the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Backends/Headless/Harness.h"
#include "engine/Platform/Application.h"

using namespace engine;

TEST(Application, OpensOnlyWebAddresses) {
    engine::testing::Harness h(800, 600);
    struct Case {
        std::string url;
        bool opens;
    };
    // The scheme may be in capitals, but a host must follow it, and spaces and control characters
    // are refused. The last address is 20 + 3000 = 3020 characters long and fails by its length
    // alone.
    const std::vector<Case> cases = {
        {"https://www.example.org/watch?v=abc", true},
        {"HTTP://example.org", true},
        {"https://user@example.org:8080/a#b", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.org/a b", false},
        {"https://example.org/;rm -rf ~\n", false},
        {"https://example.org/\x01", false},
        {"-https://example.org", false},
        {"https://example.org/" + std::string(3000, 'a'), false},
    };
    std::vector<std::string> opened;
    for (const Case& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) opened.push_back(c.url);
    }
    EXPECT_EQ(h.openedUrls(), opened) << "only what was handed over is recorded";
    EXPECT_TRUE(h.Logged(LogLevel::Warning,
                         "Refused to open address 'file:///etc/passwd': only http and https web addresses are opened."));
}

TEST(Application, BackendOpenerGetsTheAddressAsIsAndItsAnswerCounts) {
    engine::testing::Harness h(800, 600);
    std::vector<std::string> seen;
    bool answer = false;
    Application::SetUrlOpener([&](const std::string& url) {
        seen.push_back(url);
        return answer;
    });
    EXPECT_FALSE(Application::OpenURL("https://example.org/?q=a&b=$(x)"));
    EXPECT_TRUE(h.Logged("The system could not open address 'https://example.org/?q=a&b=$(x)'."));
    answer = true;
    EXPECT_TRUE(Application::OpenURL("https://example.org/"));
    EXPECT_EQ(seen, (std::vector<std::string>{"https://example.org/?q=a&b=$(x)", "https://example.org/"}));
    // The opener refers to this test's local variables, so it has to be removed before they go out
    // of scope.
    Application::SetUrlOpener(nullptr);
}
