#pragma once

class QWidget;

// Paints a widget now, without running the event loop: no queued input can run in between.
void PintaImediatamente(QWidget& widget);
