// SPDX-License-Identifier: GPL-3.0-or-later
// The address of --publish as the user writes it.
#include "position/publish/PublishAddress.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *text;
    bool tls;
    const char *user;
    const char *host;
    int port;
    const char *topic;
    bool loopback;
};

} // namespace

TEST(PublishAddress, ReadsWhatUsersWrite)
{
    const Case cases[] = {
        {"mqtt://localhost", false, "", "localhost", 1883, "owntracks/anna/van", true},
        {"mqtt://127.0.0.1:18830/fleet/van7", false, "", "127.0.0.1", 18830, "fleet/van7", true},
        {"mqtts://bob@broker.example", true, "bob", "broker.example", 8883, "owntracks/bob/van",
         false},
        {"MQTTS://bob@broker.example:9999/a/b/c", true, "bob", "broker.example", 9999, "a/b/c",
         false},
        {"mqtt://[::1]:1884/t", false, "", "::1", 1884, "t", true},
        {"mqtt://10.0.0.2/", false, "", "10.0.0.2", 1883, "owntracks/anna/van", false},
        {"mqtt://x/with%20space", false, "", "x", 1883, "with space", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QString error;
        const std::optional<PublishAddress> address =
            PublishAddress::parse(c.text, "anna", "van", &error);
        ASSERT_TRUE(address) << error.toStdString();
        EXPECT_EQ(address->tls, c.tls);
        EXPECT_EQ(address->user, c.user);
        EXPECT_EQ(address->host, c.host);
        EXPECT_EQ(address->port, c.port);
        EXPECT_EQ(address->topic, c.topic);
        EXPECT_EQ(address->isLoopback(), c.loopback);
        EXPECT_TRUE(error.isEmpty());
    }
}

TEST(PublishAddress, RefusesWhatIsNoPlaceToPublish)
{
    const std::pair<const char *, const char *> cases[] = {
        {"localhost:1883", "not an MQTT address"},
        {"http://localhost/t", "not an MQTT address"},
        {"mqtt://anna:secret@localhost/t", "password"},
        {"mqtt:///t", "names no broker"},
        {"mqtt://localhost:0/t", "port"},
        {"mqtt://localhost:70000/t", "MQTT address"},
        {"mqtt://localhost/owntracks/+/van", "may not hold + or #"},
        {"mqtt://localhost/t?x=1", "no \"?\""},
    };
    for (const auto &[text, said] : cases) {
        SCOPED_TRACE(text);
        QString error;
        EXPECT_FALSE(PublishAddress::parse(text, "anna", "van", &error));
        EXPECT_TRUE(error.contains(said)) << error.toStdString();
    }
}

// A login or host name that MQTT would read as levels or wildcards.
TEST(PublishAddress, TheDefaultTopicHasThreeLevels)
{
    const auto address = PublishAddress::parse("mqtt://localhost", "a/b", "host#1", nullptr);
    ASSERT_TRUE(address);
    EXPECT_EQ(address->topic, "owntracks/a_b/host_1");
    EXPECT_EQ(address->toString(), "mqtt://localhost:1883/owntracks/a_b/host_1");
}
