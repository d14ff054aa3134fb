// One window: its port and backing image, its place on the desktop and its Window Manager
// state. The desktop's frame is modelled as a title bar of kTitleBarHeight above the content
// with the close box at its left and the zoom box at its right, so that the parts the desktop
// reports have places FindWindow can find.
#pragma once

#include "platform/Windows.h"

#include "toolbox/quickdraw/Port.h"

#include <QByteArray>
#include <QPointer>
#include <QRect>
#include <QRegion>

namespace toolbox {
class WindowWidget;
}

struct OpaqueWindowPtr {
    static constexpr int kTitleBarHeight = 22;
    static constexpr int kBoxSize = 14;
    static constexpr int kGrowBoxSize = 15;

    OpaqueWindowPtr(const QRect& content, SInt16 procID, bool goAway);
    ~OpaqueWindowPtr();
    OpaqueWindowPtr(const OpaqueWindowPtr&) = delete;
    OpaqueWindowPtr& operator=(const OpaqueWindowPtr&) = delete;

    static bool IsLive(const OpaqueWindowPtr* window);

    QRect ContentRect() const { return fContent; }
    void SetContentRect(const QRect& content);
    QRect StructureRect() const;
    QRect TitleBarRect() const;
    QRect CloseBoxRect() const;
    QRect ZoomBoxRect() const;
    QRect GrowBoxRect() const;
    WindowPartCode PartAt(QPoint global) const;

    bool HasTitleBar() const { return fFeatures & kWindowHasTitleBar; }
    bool CanGrow() const { return fFeatures & kWindowCanGrow; }
    bool CanZoom() const { return fFeatures & kWindowCanZoom; }
    bool HasCloseBox() const { return fGoAway && HasTitleBar(); }
    bool IsFloating() const { return fFloatingClass || fKind == kFloatingWindowKind; }

    // Adds `imageArea` to the update region and fills it with the window's background.
    void InvalidateAndErase(const QRegion& imageArea);

    OpaqueGrafPtr fPort;
    SInt16 fProcID;
    WindowFeatures fFeatures = 0;
    bool fFloatingClass = false;
    bool fModalClass = false;
    bool fGoAway;
    SInt16 fKind = userKind;
    SRefCon fRefCon = nullptr;
    bool fVisible = false;
    bool fHilited = false;
    QByteArray fTitle;
    QRegion fUpdate;            // image coordinates
    bool fInUpdate = false;
    QRect fUserState;
    QRect fStandardState;
    // What the desktop asked for and the caller has not taken yet.
    QSize fPendingSize;
    toolbox::WindowWidget* fWidget = nullptr;

private:
    QRect fContent;             // global coordinates
    void SetFeaturesFromProcID();
};

namespace toolbox {
using WindowRecord = OpaqueWindowPtr;
}
