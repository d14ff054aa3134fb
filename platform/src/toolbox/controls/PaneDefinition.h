// Controls that hold others or only decorate: the root control and user panes (drawing
// nothing), group boxes (a theme group frame with its title) and separator lines. None of
// them answers clicks.
#pragma once

#include "toolbox/controls/ControlDefinition.h"

#include <QFont>

namespace toolbox {

class PaneDefinition : public ControlDefinition {
public:
    enum class Kind { kUserPane, kPrimaryGroup, kSecondaryGroup, kSeparator };
    explicit PaneDefinition(Kind kind) : fKind(kind) {}

    void Draw(ControlRef control) override;
    ControlPartCode HitTest(ControlRef, Point) override { return kControlNoPart; }
    OSErr GetData(ControlRef control, ResType tag, QByteArray* data) override;
    bool IsContainer() const override { return fKind != Kind::kSeparator; }
    bool ErasesBackground() const override { return fKind != Kind::kUserPane; }

private:
    QRect TitleRect(ControlRef control, const QFont& font) const;
    Kind fKind;
};

} // namespace toolbox
