#pragma once
#include "editor/controlador/THQsRecentes.h"
#include <functional>

class TIniFile;

// The recent-books list the controller tells of each book saved: TListaHQs on the controller's
// settings object as it is at that moment (the controller may close and reopen it between uses).
class THQsRecentesLista : public THQsRecentes {
public:
    explicit THQsRecentesLista(std::function<TIniFile&()> ini) : m_ini(std::move(ini)) {}
    void RegistraHQRecente(const THQ& hq) override;

private:
    std::function<TIniFile&()> m_ini;
};
