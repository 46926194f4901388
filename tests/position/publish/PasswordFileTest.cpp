// SPDX-License-Identifier: GPL-3.0-or-later
// The broker's password, from a file only its owner may read.
#include "position/publish/PasswordFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString Written(const QTemporaryDir &dir, const QByteArray &bytes, mode_t mode)
{
    const QString path = dir.filePath("password");
    QFile::remove(path);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
    return path;
}

} // namespace

TEST(PasswordFile, OnlyItsOwnerMayReadOrChangeIt)
{
    QTemporaryDir dir;
    const std::pair<mode_t, bool> modes[] = {{0600, true},  {0400, true},  {0640, false},
                                             {0604, false}, {0620, false}, {0644, false},
                                             {0700, true}};
    for (const auto &[mode, taken] : modes) {
        SCOPED_TRACE(mode);
        const QString path = Written(dir, "s3cret\nsecond line\n", mode);
        QString error;
        const std::optional<QByteArray> password = PasswordFile::read(path, &error);
        EXPECT_EQ(password.has_value(), taken) << error.toStdString();
        if (taken)
            EXPECT_EQ(*password, "s3cret");
        else
            EXPECT_TRUE(error.contains("chmod 600 " + path)) << error.toStdString();
    }
}

TEST(PasswordFile, WhatIsNoPasswordIsSaid)
{
    QTemporaryDir dir;
    const std::pair<QByteArray, const char *> cases[] = {{"", "is empty"}, {"\nlater", "is empty"}};
    for (const auto &[bytes, said] : cases) {
        QString error;
        EXPECT_FALSE(PasswordFile::read(Written(dir, bytes, 0600), &error));
        EXPECT_TRUE(error.contains(said)) << error.toStdString();
    }
    QString error;
    EXPECT_FALSE(PasswordFile::read(dir.filePath("missing"), &error));
    EXPECT_TRUE(error.contains("Could not read the password file")) << error.toStdString();
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_FALSE(PasswordFile::read(dir.path(), &error));
    EXPECT_TRUE(error.contains("not a regular file")) << error.toStdString();
    EXPECT_EQ(*PasswordFile::read(Written(dir, "crlf\r\n", 0600), &error), "crlf");
}

TEST(PasswordFile, SystemdsCredentialIsTakenWhenThere)
{
    QTemporaryDir dir;
    qputenv("CREDENTIALS_DIRECTORY", dir.path().toUtf8());
    EXPECT_EQ(PasswordFile::fromCredentials(), "");
    QFile file(dir.filePath("mqtt-password"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(PasswordFile::fromCredentials(), dir.filePath("mqtt-password"));
    qunsetenv("CREDENTIALS_DIRECTORY");
    EXPECT_EQ(PasswordFile::fromCredentials(), "");
}
