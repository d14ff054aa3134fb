// A temporary folder with typed files, replies that release themselves, and a hook that records
// what each dialog would have shown.
#pragma once

#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Finder.h"
#include "platform/Navigation.h"
#include "platform/NavigationTesting.h"
#include "platform/UnicodeText.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <filesystem>
#include <vector>

namespace navtest {

using toolbox::testing::NavDialogAnswer;
using toolbox::testing::NavDialogKind;
using toolbox::testing::NavDialogRequest;

class NavTest : public ::testing::Test {
protected:
    // Tests overwrite fields such as savedFileName and clientName after these defaults are filled
    // in, and before they call a Navigation function.
    void SetUp() override { NavGetDefaultDialogOptions(&fOptions); }
    // Runs after every test, including ones that never fill the reply or install a hook, so each
    // test starts with a zeroed reply and no hook.
    void TearDown() override
    {
        // This runs whether or not the test filled the reply. The record starts zeroed at its
        // declaration below.
        NavDisposeReply(&fReply);
        // An empty function removes the hook. Without this, a hook installed by Answer would keep
        // its captured this pointer after the fixture is gone.
        toolbox::testing::SetNavDialogHook({});
    }

    QString Path(const std::string& relative) const
    {
        // An empty relative path names the temporary folder itself, which is how the open test
        // gets its start location.
        return QString::fromStdString((fDir.Path() / relative).string());
    }
    // A file with a Finder type and creator.
    QString TypedFile(const std::string& name, OSType type, OSType creator = FOUR_CHAR("MrLn"))
    {
        // The file has to exist before Spec can resolve it, because Spec goes through
        // FSPathMakeRef.
        fDir.WriteFile(name, "contents");
        FSSpec spec = Spec(Path(name));
        FInfo info = {};
        info.fdType = type;
        info.fdCreator = creator;
        // EXPECT rather than ASSERT, because gtest only allows ASSERT in functions that return
        // void.
        EXPECT_EQ(FSpSetFInfo(&spec, &info), noErr);
        return Path(name);
    }
    QString Folder(const std::string& name) const
    {
        std::filesystem::create_directories(fDir.Path() / name);
        return Path(name);
    }
    // Resolves a path to an FSRef and then to an FSSpec. If either step fails, the test is marked
    // failed but carries on with a zeroed spec.
    static FSSpec Spec(const QString& path)
    {
        QByteArray bytes = path.toUtf8();
        FSRef ref;
        FSSpec spec = {};
        EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(bytes.constData()), &ref, nullptr), noErr)
            << path.toStdString();
        EXPECT_EQ(FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr), noErr);
        return spec;
    }
    // A typeFSS descriptor for a path; the test releases it.
    AEDesc Location(const QString& path)
    {
        FSSpec spec = Spec(path);
        AEDesc desc;
        // Starts as a null descriptor, so the returned value is defined even if AECreateDesc
        // fails.
        AEInitializeDesc(&desc);
        EXPECT_EQ(AECreateDesc(typeFSS, &spec, sizeof spec, &desc), noErr);
        return desc;
    }
    // Answers every dialog with the paths (none: cancel) and records the requests.
    void Answer(QStringList paths, NavAskSaveChangesResult save = kNavAskSaveChangesCancel)
    {
        // Every dialog gets the same answer until TearDown clears the hook. The paths and save
        // result are captured by value, and this is captured so each request is appended to
        // fRequests in call order.
        toolbox::testing::SetNavDialogHook([this, paths, save](const NavDialogRequest& request) {
            fRequests.push_back(request);
            NavDialogAnswer answer;
            answer.paths = paths;
            answer.saveAnswer = save;
            return answer;
        });
    }
    // The specifications in the reply's selection.
    std::vector<FSSpec> Selection() const
    {
        std::vector<FSSpec> specs;
        long count = 0;
        // If the selection cannot be counted, as after a cancel, an empty vector comes back.
        if (AECountItems(&fReply.selection, &count) != noErr)
            return specs;
        // Apple Event list items are numbered from 1, not 0.
        for (long i = 1; i <= count; ++i) {
            FSSpec spec = {};
            AEKeyword keyword;
            DescType type;
            Size size = 0;
            EXPECT_EQ(AEGetNthPtr(&fReply.selection, i, typeFSS, &keyword, &type, &spec,
                          sizeof spec, &size), noErr);
            // The size check fails the test when an item's data is not a whole FSSpec.
            EXPECT_EQ(size, Size(sizeof spec));
            specs.push_back(spec);
        }
        return specs;
    }
    static std::string Name(const FSSpec& spec)
    {
        return platform::QStringFromPascal(spec.name).toStdString();
    }
    // The handle holds a header followed by one OSType per entry. The size is the offset of osType
    // plus 4 bytes per type, with at least one slot even when the list is empty. For example, one
    // type gives offsetof plus 4. The caller disposes of the handle with DisposeHandle.
    static NavTypeListHandle TypeList(std::vector<OSType> types)
    {
        Size size = Size(offsetof(NavTypeList, osType) + sizeof(OSType) * std::max<size_t>(1, types.size()));
        auto list = reinterpret_cast<NavTypeListHandle>(NewHandleClear(size));
        (*list)->componentSignature = FOUR_CHAR("????");
        (*list)->osTypeCount = SInt16(types.size());
        for (size_t i = 0; i < types.size(); ++i)
            (*list)->osType[i] = types[i];
        return list;
    }

    testsupport::TempDir fDir;
    NavDialogOptions fOptions;
    NavReplyRecord fReply = {};
    // Every request the hook received, in order. Tests read it back to check kind, action and
    // message text.
    std::vector<NavDialogRequest> fRequests;
};

} // namespace navtest
