#pragma once
#include "platform/IniFile.h"
#include <QString>
#include <array>

// Section and key names of "vinhetarium.ini", in one place for every window that reads or writes it.
namespace ChavesIni {
inline const QString NomeArquivo = QStringLiteral("vinhetarium.ini");
inline const QString SecaoOpcoes = QStringLiteral("OPCOES");
inline const QString TipoFormulario = QStringLiteral("TipoFormulario");
inline const QString ModoFacil = QStringLiteral("ModoFacil");
inline const QString SecaoGrade = QStringLiteral("Grade");
inline const QString Valor = QStringLiteral("Valor");
inline const QString Ligado = QStringLiteral("Ligado");
inline const QString SecaoRegua = QStringLiteral("Regua");
// Tool-window layout sections.
inline const QString Docado = QStringLiteral("Docado");
inline const QString Exibir = QStringLiteral("Exibir");
// Window position sections: the prefix and the window's name ("Form_frmPrincipal").
inline const QString PrefixoJanela = QStringLiteral("Form_");
inline const QString Left = QStringLiteral("Left");
inline const QString Top = QStringLiteral("Top");
inline const QString Width = QStringLiteral("Width");
inline const QString Height = QStringLiteral("Height");
inline const QString WindowState = QStringLiteral("WindowState");
inline const QString LeftAnt = QStringLiteral("LeftAnt");
inline const QString TopAnt = QStringLiteral("TopAnt");
inline const QString WidthAnt = QStringLiteral("WidthAnt");
inline const QString HeightAnt = QStringLiteral("HeightAnt");
inline const QString VinhetariumWindowState = QStringLiteral("VinhetariumWindowState");
// The main window's own keys, in its "Form_" section.
inline const QString JanelaPrincipal = QStringLiteral("frmPrincipal");
inline const QString RodapeVisivel = QStringLiteral("pnRodapeVisivel");
inline const QString ControlBar1 = QStringLiteral("ControlBar1");
inline const QString ControlBar2 = QStringLiteral("ControlBar2");
// Keys other windows add to their own "Form_" sections.
inline const QString CamposWidth = QStringLiteral("CamposWidth"); // inspector
inline const QString MostraPrevia = QStringLiteral("MostraPrevia"); // image picker
inline const QString TamanhoScroller = QStringLiteral("TamanhoScroller"); // image picker
inline const QString Previa = QStringLiteral("PREVIA"); // book viewer
inline const QString Navegacao = QStringLiteral("NAVEGACAO"); // book viewer
// Recent books: "HQ1" to "HQ10".
inline const QString PrefixoHQ = QStringLiteral("HQ");
inline const QString NomeHQ = QStringLiteral("NomeHQ");
inline const QString AutorHQ = QStringLiteral("AutorHQ");
inline const QString GeneroHQ = QStringLiteral("GeneroHQ");
inline const QString AnoHQ = QStringLiteral("AnoHQ");
inline const QString CaminhoHQ = QStringLiteral("CaminhoHQ");
constexpr int QuantidadeHQsRecentes = 10;
} // namespace ChavesIni

// A tool window's layout section and its first-start defaults (dock 0 floating, 1 top bar, 2 left bar).
struct TLeiauteFerramenta {
    QString Secao;
    int Docado;
    int Left;
    int Top;
};
// The eight tool windows: inspector, palette, colours, exit, zoom, navigation, book bar, formatting.
const std::array<TLeiauteFerramenta, 8>& LeiautesFerramentas();

// A window's saved position and state (its "Form_" section).
struct TPosicaoJanela {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = 0;
    int LeftAnt = 0;
    int TopAnt = 0;
    int WidthAnt = 0;
    int HeightAnt = 0;
    int VinhetariumWindowState = 0;
    friend bool operator==(const TPosicaoJanela&, const TPosicaoJanela&) = default;
};

// One recent-book slot.
struct TRegistroHQRecente {
    QString Nome;
    QString Autor;
    QString Genero;
    int Ano = 0;
    QString Caminho;
    friend bool operator==(const TRegistroHQRecente&, const TRegistroHQRecente&) = default;
};

// Where the settings file lives: the program's folder when it may be written, else the per-user
// configuration folder ($XDG_CONFIG_HOME/vinhetarium, default ~/.config/vinhetarium). Pure, for tests.
QString EscolhePastaConfiguracao(
    const QString& pastaPrograma, bool programaGravavel, const QString& xdgConfigHome, const QString& home);
// The settings file of this run (the folder is created when missing).
QString CaminhoArquivoConfiguracao();

// The settings file object: typed reads with the defaults of each key, and writes that reach the disk
// at once. A missing file or key gives the default; nothing is reported.
class TArquivoConfiguracao {
public:
    explicit TArquivoConfiguracao(const QString& caminho);
    TIniFile& Ini() { return m_ini; }
    const TIniFile& Ini() const { return m_ini; }
    const QString& Caminho() const { return m_ini.FileName(); }

    int GetTipoFormulario() const;
    void SetTipoFormulario(int v);
    bool GetModoFacil() const;
    void SetModoFacil(bool v);
    int GetValorGrade() const;
    void SetValorGrade(int v);
    bool GetUsaGrade() const;
    void SetUsaGrade(bool v);
    bool GetUsaRegua() const;
    void SetUsaRegua(bool v);

    // A tool window's "Docado" and "Exibir" under its section ("Form Zoom").
    int GetDocado(const QString& secao, int padrao) const;
    void SetDocado(const QString& secao, int v);
    bool GetExibir(const QString& secao, bool padrao) const;
    void SetExibir(const QString& secao, bool v);

    // A window's position keys under "Form_" and its name; missing keys keep the default's values.
    static QString SecaoJanela(const QString& nomeJanela);
    TPosicaoJanela GetPosicaoJanela(const QString& nomeJanela, const TPosicaoJanela& padrao) const;
    void SetPosicaoJanela(const QString& nomeJanela, const TPosicaoJanela& posicao);
    // Other keys of a window's section (the main window's bars, the inspector's column, ...).
    int GetInteiroJanela(const QString& nomeJanela, const QString& chave, int padrao) const;
    void SetInteiroJanela(const QString& nomeJanela, const QString& chave, int v);
    bool GetBooleanoJanela(const QString& nomeJanela, const QString& chave, bool padrao) const;
    void SetBooleanoJanela(const QString& nomeJanela, const QString& chave, bool v);

    // Recent-book slot 1 to 10 ("HQ1" ...); a slot outside that range reads empty and writes nothing.
    static QString SecaoHQ(int slot);
    TRegistroHQRecente GetHQRecente(int slot) const;
    void SetHQRecente(int slot, const TRegistroHQRecente& registro);

private:
    TIniFile m_ini;
};
