#pragma once

class QLabel;
class QString;

// Shows a changing figure in a label that centres its text, such as a clock's in a group box.
// A new text repaints the label's contents: they are kept to the box the text fills, so that a
// clock's new second repaints a few digits, not the whole label. Beneath them the label shows a
// picture of its parent kept from the first showing, so that the parent, whose frame costs
// more to paint than the figure, is not painted again. What the label shows is the same as with
// its full contents over its parent. The label keeps the size it has.
void ShowFigure(QLabel& label, const QString& text);
