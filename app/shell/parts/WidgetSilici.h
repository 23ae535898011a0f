#pragma once

class QLayout;
class QWidget;

// Removing widgets that a screen draws afresh. A widget is never deleted at
// once: it, or one inside it, may be the one whose signal or event is running
// (a switch whose change redraws its own form, a row's button that removes
// the row).
namespace WidgetSilici {

// Takes the widget off the screen and out of its parent now, so that the
// layout and lookups by name see only the new widgets, and deletes it once
// control is back in the event loop.
void sonraSil(QWidget* w);

// Empties a layout through sonraSil; the last `kalan` items (a closing
// stretch) stay.
void duzeniBosalt(QLayout* duzen, int kalan = 0);

} // namespace WidgetSilici
