// The hand-over to the mail program on POSIX systems, with a stand-in xdg-email on PATH that records its
// arguments and ends with the status it is told: the letter's parts as its arguments, and what each end means.
#include "mail/mail_program.h"

#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

using namespace testing_support;
using messages::MessageId;
using messages::Outcome;

namespace {

class MailProgram : public ::testing::Test {
protected:
    void SetUp() override {
        kept_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
        t.write("record", "");
    }
    void TearDown() override { setenv("PATH", kept_path_.c_str(), 1); }

    // A stand-in that writes each argument on a line of its own and ends with status.
    void stand_in(int status) {
        t.write("bin/xdg-email", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                     t.native("record").string() + "'\nexit " + std::to_string(status) + "\n");
        chmod(t.native("bin/xdg-email").c_str(), 0755);
        setenv("PATH", (t.native("bin").string() + ":/usr/bin:/bin").c_str(), 1);
    }
    std::string recorded() const { return t.read("record"); }

    TempFolder t;
    std::string kept_path_;
};

const mail::Letter kLetter{{"anna@mail.example", "a2@mail.example"},
                           "Ваш ключ; $(rm -rf ~)",
                           "Line one\n\n'quoted' \"and\" `back`",
                           "/home/m/Ladderwise/clients/key2_1.lvk"};

TEST_F(MailProgram, HandsEveryPartAsAnArgumentOfItsOwn) {
    stand_in(0);
    EXPECT_EQ(mail::hand_over(kLetter),
              Outcome::done({.id = MessageId::MailOpened, .entry = "anna@mail.example, a2@mail.example"}));
    EXPECT_EQ(recorded(), "--utf8\n--subject\nВаш ключ; $(rm -rf ~)\n--body\nLine one\n\n'quoted' \"and\" `back`\n"
                          "--attach\n/home/m/Ladderwise/clients/key2_1.lvk\nanna@mail.example\na2@mail.example\n");
}

TEST_F(MailProgram, ALetterWithoutAttachmentOrSubjectLeavesTheirOptionsOut) {
    stand_in(0);
    EXPECT_TRUE(mail::hand_over({{"uma@mail.example"}, "", "body", {}}).succeeded());
    EXPECT_EQ(recorded(), "--utf8\n--body\nbody\numa@mail.example\n");
}

TEST_F(MailProgram, NoMailProgramToRunIsARefusalWithItsStatus) {
    stand_in(3); // xdg-email: "a required tool could not be found"
    EXPECT_EQ(mail::hand_over(kLetter),
              Outcome::refused({.id = MessageId::MailProgramFailed, .number = 3, .entry = "xdg-email"}));
    stand_in(4);
    EXPECT_EQ(mail::hand_over(kLetter).message->number, 4);
}

TEST_F(MailProgram, WithoutXdgEmailOnPathTheLetterIsRefusedAndNothingRuns) {
    setenv("PATH", t.native("nothing-here").c_str(), 1);
    const Outcome handed = mail::hand_over(kLetter);
    EXPECT_EQ(handed.kind, Outcome::Kind::Refused);
    EXPECT_EQ(handed.message->id, MessageId::NoMailProgram);
    EXPECT_EQ(handed.message->entry, "xdg-email");
    EXPECT_FALSE(handed.message->reason.empty());
    EXPECT_EQ(recorded(), "");
}

} // namespace
