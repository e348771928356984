#pragma once
#include <functional>

class QWidget;
class TIniFile;

// Installs the image picker as the model's picture hooks (the picture property's button, the page's
// background, the picture dialog's "&Troca"): `ini` gives the settings file the picker keeps its layout in.
void InstalaDialogosImagem(QWidget* dono, std::function<TIniFile*()> ini);
