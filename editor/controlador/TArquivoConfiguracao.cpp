/*
 * Decides where the settings file lives and gives typed access to its values. The folder is chosen
 * first from the program's location and the environment, and the resulting path can then be given
 * to the settings object, whose getters and setters go straight to its ini member without a cache
 * of their own. Defaults come from three places: constants in the getters, arguments from the
 * caller, and the tool-window table. Values are passed through unchecked; the recent-book slot is
 * the one argument tested for range.
 */
#include "editor/controlador/TArquivoConfiguracao.h"
#include "platform/Arquivos.h"
#include <QDir>
#include <QFileInfo>

// Built on the first call, so it does not depend on the initialisation order of globals, and the
// returned reference stays valid until the program ends. Each row is section, dock, left, top:
// "Form Zoom" starts in the top bar (1) at 424, 30.
const std::array<TLeiauteFerramenta, 8>& LeiautesFerramentas()
{
    static const std::array<TLeiauteFerramenta, 8> leiautes = {{
        {QStringLiteral("Form Propriedades"), 0, 450, 200},
        {QStringLiteral("Form Componentes"), 2, 11, 2},
        {QStringLiteral("Form Cores"), 2, 11, 165},
        {QStringLiteral("Form Sair"), 1, 540, 30},
        {QStringLiteral("Form Zoom"), 1, 424, 30},
        {QStringLiteral("Form Navegacao"), 1, 212, 30},
        {QStringLiteral("Form HQ"), 1, 11, 35},
        {QStringLiteral("Form Formatacao"), 1, 11, 100},
    }};
    return leiautes;
}

// With a writable "/opt/v" the result is "/opt/v" itself, without a subfolder. Otherwise "/cfg" as
// xdgConfigHome gives "/cfg/vinhetarium", while "cfg" or an empty value with home "/home/u" gives
// "/home/u/.config/vinhetarium".
QString EscolhePastaConfiguracao(
    const QString& pastaPrograma, bool programaGravavel, const QString& xdgConfigHome, const QString& home)
{
    // The empty test matters because QDir takes an empty path as the current directory.
    if (programaGravavel && !pastaPrograma.isEmpty())
        return QDir(pastaPrograma).absolutePath();
    // A relative XDG_CONFIG_HOME is invalid and must be ignored.
    const QString base = (!xdgConfigHome.isEmpty() && QDir::isAbsolutePath(xdgConfigHome))
        ? xdgConfigHome
        : QDir(home).filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("vinhetarium"));
}

QString CaminhoArquivoConfiguracao()
{
    const QString programa = PastaExecutavel();
    // An unset variable arrives as an empty string, which selects the fallback under the home
    // folder.
    const QString pasta = EscolhePastaConfiguracao(programa, QFileInfo(programa).isWritable(),
        qEnvironmentVariable("XDG_CONFIG_HOME"), QDir::homePath());
    // Creates missing parents too and does nothing when the folder exists. The result is not
    // tested, so the path is returned even when creation fails.
    QDir().mkpath(pasta);
    return QDir(pasta).filePath(ChavesIni::NomeArquivo);
}

TArquivoConfiguracao::TArquivoConfiguracao(const QString& caminho)
    : m_ini(caminho)
{
}

// Each default in these option getters is what a first start sees, before any value has been
// written.
int TArquivoConfiguracao::GetTipoFormulario() const
{
    return m_ini.ReadInteger(ChavesIni::SecaoOpcoes, ChavesIni::TipoFormulario, 0);
}
void TArquivoConfiguracao::SetTipoFormulario(int v)
{
    m_ini.WriteInteger(ChavesIni::SecaoOpcoes, ChavesIni::TipoFormulario, v);
}
bool TArquivoConfiguracao::GetModoFacil() const
{
    return m_ini.ReadBool(ChavesIni::SecaoOpcoes, ChavesIni::ModoFacil, true);
}
void TArquivoConfiguracao::SetModoFacil(bool v)
{
    m_ini.WriteBool(ChavesIni::SecaoOpcoes, ChavesIni::ModoFacil, v);
}
// The number is returned as stored, so a caller that needs a positive grid step must check it.
int TArquivoConfiguracao::GetValorGrade() const
{
    return m_ini.ReadInteger(ChavesIni::SecaoGrade, ChavesIni::Valor, 10);
}
void TArquivoConfiguracao::SetValorGrade(int v)
{
    m_ini.WriteInteger(ChavesIni::SecaoGrade, ChavesIni::Valor, v);
}
bool TArquivoConfiguracao::GetUsaGrade() const
{
    // The grid and the ruler share the key "Ligado"; the section alone tells them apart. Without a
    // stored value the grid is off and the ruler is on.
    return m_ini.ReadBool(ChavesIni::SecaoGrade, ChavesIni::Ligado, false);
}
void TArquivoConfiguracao::SetUsaGrade(bool v)
{
    m_ini.WriteBool(ChavesIni::SecaoGrade, ChavesIni::Ligado, v);
}
bool TArquivoConfiguracao::GetUsaRegua() const
{
    return m_ini.ReadBool(ChavesIni::SecaoRegua, ChavesIni::Ligado, true);
}
void TArquivoConfiguracao::SetUsaRegua(bool v)
{
    m_ini.WriteBool(ChavesIni::SecaoRegua, ChavesIni::Ligado, v);
}

// The caller gives the default because it differs by window, as the dock column of
// LeiautesFerramentas shows. The section is used as given, without the "Form_" prefix.
int TArquivoConfiguracao::GetDocado(const QString& secao, int padrao) const
{
    return m_ini.ReadInteger(secao, ChavesIni::Docado, padrao);
}
void TArquivoConfiguracao::SetDocado(const QString& secao, int v)
{
    m_ini.WriteInteger(secao, ChavesIni::Docado, v);
}
bool TArquivoConfiguracao::GetExibir(const QString& secao, bool padrao) const
{
    return m_ini.ReadBool(secao, ChavesIni::Exibir, padrao);
}
void TArquivoConfiguracao::SetExibir(const QString& secao, bool v)
{
    m_ini.WriteBool(secao, ChavesIni::Exibir, v);
}

// "frmPrincipal" becomes "Form_frmPrincipal". The underscore keeps these sections apart from the
// tool-window ones, such as "Form Zoom", which have a space.
QString TArquivoConfiguracao::SecaoJanela(const QString& nomeJanela)
{
    return ChavesIni::PrefixoJanela + nomeJanela;
}

namespace {
// The position keys with their field, in the order they are written.
struct TCampoPosicao {
    // A reference to one of the ChavesIni strings, which have static lifetime; a temporary here
    // would dangle.
    const QString& Chave;
    // A pointer to member, so one loop can reach a different field of any position object on each
    // pass.
    int TPosicaoJanela::*Campo;
};
// Reading and writing both walk this table, so a key cannot be saved into one field and loaded
// into another. A new position field needs a row here and a larger array size in both
// declarations.
const std::array<TCampoPosicao, 10>& CamposPosicao()
{
    static const std::array<TCampoPosicao, 10> campos = {{
        {ChavesIni::Left, &TPosicaoJanela::Left},
        {ChavesIni::Top, &TPosicaoJanela::Top},
        {ChavesIni::Width, &TPosicaoJanela::Width},
        {ChavesIni::Height, &TPosicaoJanela::Height},
        {ChavesIni::WindowState, &TPosicaoJanela::WindowState},
        {ChavesIni::LeftAnt, &TPosicaoJanela::LeftAnt},
        {ChavesIni::TopAnt, &TPosicaoJanela::TopAnt},
        {ChavesIni::WidthAnt, &TPosicaoJanela::WidthAnt},
        {ChavesIni::HeightAnt, &TPosicaoJanela::HeightAnt},
        {ChavesIni::VinhetariumWindowState, &TPosicaoJanela::VinhetariumWindowState},
    }};
    return campos;
}
} // namespace

TPosicaoJanela TArquivoConfiguracao::GetPosicaoJanela(const QString& nomeJanela, const TPosicaoJanela& padrao) const
{
    TPosicaoJanela p = padrao;
    const QString secao = SecaoJanela(nomeJanela);
    // Each key falls back on its own: if the section holds just Left=50, the result has Left 50
    // and the other nine values from padrao.
    for (const TCampoPosicao& c : CamposPosicao())
        p.*c.Campo = m_ini.ReadInteger(secao, c.Chave, padrao.*c.Campo);
    return p;
}

void TArquivoConfiguracao::SetPosicaoJanela(const QString& nomeJanela, const TPosicaoJanela& posicao)
{
    const QString secao = SecaoJanela(nomeJanela);
    // All ten keys are written, including those equal to their defaults, so a later read no longer
    // depends on the caller's default.
    for (const TCampoPosicao& c : CamposPosicao())
        m_ini.WriteInteger(secao, c.Chave, posicao.*c.Campo);
}

int TArquivoConfiguracao::GetInteiroJanela(const QString& nomeJanela, const QString& chave, int padrao) const
{
    return m_ini.ReadInteger(SecaoJanela(nomeJanela), chave, padrao);
}
void TArquivoConfiguracao::SetInteiroJanela(const QString& nomeJanela, const QString& chave, int v)
{
    m_ini.WriteInteger(SecaoJanela(nomeJanela), chave, v);
}
bool TArquivoConfiguracao::GetBooleanoJanela(const QString& nomeJanela, const QString& chave, bool padrao) const
{
    return m_ini.ReadBool(SecaoJanela(nomeJanela), chave, padrao);
}
void TArquivoConfiguracao::SetBooleanoJanela(const QString& nomeJanela, const QString& chave, bool v)
{
    m_ini.WriteBool(SecaoJanela(nomeJanela), chave, v);
}

// Slot 3 gives "HQ3". The range is checked by the two methods below, not here.
QString TArquivoConfiguracao::SecaoHQ(int slot)
{
    return ChavesIni::PrefixoHQ + QString::number(slot);
}

// Slots count from 1, so 0 and 11 both return the default record: empty strings and year 0. An
// unused slot reads the same way, so the result does not tell the two cases apart.
TRegistroHQRecente TArquivoConfiguracao::GetHQRecente(int slot) const
{
    TRegistroHQRecente r;
    if (slot < 1 || slot > ChavesIni::QuantidadeHQsRecentes)
        return r;
    const QString secao = SecaoHQ(slot);
    r.Nome = m_ini.ReadString(secao, ChavesIni::NomeHQ, QString());
    r.Autor = m_ini.ReadString(secao, ChavesIni::AutorHQ, QString());
    r.Genero = m_ini.ReadString(secao, ChavesIni::GeneroHQ, QString());
    r.Ano = m_ini.ReadInteger(secao, ChavesIni::AnoHQ, 0);
    r.Caminho = m_ini.ReadString(secao, ChavesIni::CaminhoHQ, QString());
    return r;
}

// Replaces all five values, so nothing of the book formerly in the slot remains. Moving books
// between slots is left to the caller.
void TArquivoConfiguracao::SetHQRecente(int slot, const TRegistroHQRecente& registro)
{
    if (slot < 1 || slot > ChavesIni::QuantidadeHQsRecentes)
        return;
    const QString secao = SecaoHQ(slot);
    m_ini.WriteString(secao, ChavesIni::NomeHQ, registro.Nome);
    m_ini.WriteString(secao, ChavesIni::AutorHQ, registro.Autor);
    m_ini.WriteString(secao, ChavesIni::GeneroHQ, registro.Genero);
    m_ini.WriteInteger(secao, ChavesIni::AnoHQ, registro.Ano);
    m_ini.WriteString(secao, ChavesIni::CaminhoHQ, registro.Caminho);
}
