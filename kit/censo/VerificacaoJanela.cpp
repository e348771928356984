#include "kit/censo/VerificacaoJanela.h"
#include "kit/janelas/TBarraTitulo.h"
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

namespace {

// What a text needs, in the control's font: its advance with the ampersand of a mnemonic not drawn, and
// the height of its ink. A control lower than the font's full line still shows a text whose ink fits (a
// number has no descenders), so the height asked is the ink's, not the line's.
QSize TamanhoTexto(const QWidget& w, const QString& texto)
{
    const QFontMetrics metricas = w.fontMetrics();
    QString linha = texto;
    linha.replace(u'\n', u' ');
    const int largura = metricas.size(Qt::TextShowMnemonic, texto).width();
    return QSize(largura, metricas.tightBoundingRect(linha.remove(u'&')).height());
}

QString Medidas(QSize precisa, QSize tem)
{
    return QStringLiteral("precisa %1x%2, tem %3x%4")
        .arg(precisa.width())
        .arg(precisa.height())
        .arg(tem.width())
        .arg(tem.height());
}

std::optional<QString> Compara(QSize precisa, QSize tem)
{
    if (precisa.width() > tem.width() || precisa.height() > tem.height())
        return Medidas(precisa, tem);
    return std::nullopt;
}

// A button draws its icon left of its text, 4 pixels apart, at the size the icon really has (at most the
// button's icon size).
QSize ComIcone(const QAbstractButton& botao, QSize texto)
{
    if (botao.icon().isNull())
        return texto;
    const QSize icone = botao.icon().actualSize(botao.iconSize());
    return QSize(texto.width() + icone.width() + 4, std::max(texto.height(), icone.height()));
}

std::optional<QString> RotuloCortado(const QLabel& rotulo)
{
    if (rotulo.text().isEmpty() || !rotulo.pixmap().isNull() || rotulo.movie())
        return std::nullopt;
    // The caption of the own title bar is cut short as a window manager's title bar cuts a long caption:
    // the window's title is not one of its controls.
    if (qobject_cast<const TBarraTitulo*>(rotulo.parentWidget()))
        return std::nullopt;
    // The label's own hint is its text with its frame, margin and indent, rich text and mnemonics as the
    // label draws them; a word-wrapped label needs the height of its lines at the width it has.
    if (rotulo.wordWrap()) {
        const int altura = rotulo.heightForWidth(rotulo.width());
        if (altura > rotulo.height())
            return Medidas(QSize(rotulo.width(), altura), rotulo.size());
        return std::nullopt;
    }
    // Across, the label's own hint; down, its lines with the last one's ink instead of its full line.
    const QSize dica = rotulo.sizeHint();
    const int folga = rotulo.fontMetrics().height() - TamanhoTexto(rotulo, TextoVisivel(rotulo)).height();
    return Compara(QSize(dica.width(), dica.height() - std::max(0, folga)), rotulo.size());
}

std::optional<QString> BotaoCortado(const QPushButton& botao)
{
    if (botao.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton opcao;
    opcao.initFrom(&botao);
    opcao.text = botao.text();
    opcao.icon = botao.icon();
    opcao.iconSize = botao.iconSize();
    opcao.features = QStyleOptionButton::None;
    if (botao.isFlat())
        opcao.features |= QStyleOptionButton::Flat;
    if (botao.menu())
        opcao.features |= QStyleOptionButton::HasMenu;
    if (botao.autoDefault() || botao.isDefault())
        opcao.features |= QStyleOptionButton::AutoDefaultButton;
    if (botao.isDefault())
        opcao.features |= QStyleOptionButton::DefaultButton;
    QSize tem = botao.style()->subElementRect(QStyle::SE_PushButtonContents, &opcao, &botao).size();
    if (botao.menu())
        tem.rwidth() -= botao.style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &opcao, &botao);
    return Compara(ComIcone(botao, TamanhoTexto(botao, botao.text())), tem);
}

// A check box and a radio button draw their text right of the indicator, in the room the style gives.
std::optional<QString> MarcadorCortado(const QAbstractButton& botao, QStyle::SubElement conteudo)
{
    if (botao.text().isEmpty())
        return std::nullopt;
    QStyleOptionButton opcao;
    opcao.initFrom(&botao);
    opcao.text = botao.text();
    opcao.icon = botao.icon();
    opcao.iconSize = botao.iconSize();
    const QSize tem = botao.style()->subElementRect(conteudo, &opcao, &botao).size();
    return Compara(ComIcone(botao, TamanhoTexto(botao, botao.text())), tem);
}

std::optional<QString> BotaoFerramentaCortado(const QToolButton& botao)
{
    if (botao.text().isEmpty())
        return std::nullopt;
    const Qt::ToolButtonStyle estilo = botao.toolButtonStyle();
    const bool semIcone = botao.icon().isNull() && botao.arrowType() == Qt::NoArrow;
    // Only the icon shows unless the style asks for text or there is no icon to show.
    if (estilo == Qt::ToolButtonIconOnly && !semIcone)
        return std::nullopt;
    QStyleOptionToolButton opcao;
    opcao.initFrom(&botao);
    opcao.text = botao.text();
    opcao.icon = botao.icon();
    opcao.iconSize = botao.iconSize();
    opcao.toolButtonStyle = estilo;
    opcao.arrowType = botao.arrowType();
    opcao.subControls = QStyle::SC_ToolButton;
    opcao.features = QStyleOptionToolButton::None;
    if (botao.popupMode() == QToolButton::MenuButtonPopup) {
        opcao.subControls |= QStyle::SC_ToolButtonMenu;
        opcao.features |= QStyleOptionToolButton::MenuButtonPopup;
    }
    // The label is drawn in the button part inside the frame.
    const int moldura = botao.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &botao);
    QSize tem = botao.style()
                    ->subControlRect(QStyle::CC_ToolButton, &opcao, QStyle::SC_ToolButton, &botao)
                    .adjusted(moldura, moldura, -moldura, -moldura)
                    .size();
    const QSize texto = TamanhoTexto(botao, botao.text());
    const QSize icone = botao.icon().actualSize(botao.iconSize());
    QSize precisa = texto;
    if (!semIcone && estilo == Qt::ToolButtonTextBesideIcon)
        precisa = ComIcone(botao, texto);
    else if (!semIcone && estilo == Qt::ToolButtonTextUnderIcon)
        precisa = QSize(std::max(texto.width(), icone.width()), texto.height() + icone.height());
    return Compara(precisa, tem);
}

std::optional<QString> TituloGrupoCortado(const QGroupBox& grupo)
{
    if (grupo.title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox opcao;
    opcao.initFrom(&grupo);
    opcao.text = grupo.title();
    opcao.lineWidth = 1;
    opcao.midLineWidth = 0;
    opcao.textAlignment = grupo.alignment();
    opcao.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (grupo.isCheckable())
        opcao.subControls |= QStyle::SC_GroupBoxCheckBox;
    opcao.features = grupo.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    // The style says where the title starts (after the check box of a checkable box); from there the title
    // needs its own width. The style's own rectangle is not the measure: it counts a mnemonic's ampersand.
    const QRect titulo = grupo.style()->subControlRect(QStyle::CC_GroupBox, &opcao, QStyle::SC_GroupBoxLabel, &grupo);
    const QSize texto = TamanhoTexto(grupo, grupo.title());
    const QSize precisa(std::max(0, titulo.left()) + texto.width(), std::max(0, titulo.top()) + texto.height());
    return Compara(precisa, grupo.size());
}

std::optional<QString> AbaCortada(const QTabBar& barra)
{
    const int folga = barra.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &barra);
    for (int i = 0; i < barra.count(); ++i) {
        if (!barra.isTabVisible(i))
            continue;
        const QRect aba = barra.tabRect(i);
        const QString texto = barra.tabText(i);
        // A tab outside the bar is one the bar scrolls away behind its arrows.
        if (!barra.rect().contains(aba))
            return QStringLiteral("aba \"%1\" em %2,%3 %4x%5 numa barra de %6x%7")
                .arg(texto)
                .arg(aba.x())
                .arg(aba.y())
                .arg(aba.width())
                .arg(aba.height())
                .arg(barra.width())
                .arg(barra.height());
        int tem = aba.width() - folga;
        if (!barra.tabIcon(i).isNull())
            tem -= barra.iconSize().width() + 4;
        const int precisa = TamanhoTexto(barra, texto).width();
        if (precisa > tem)
            return QStringLiteral("aba \"%1\" precisa %2, tem %3").arg(texto).arg(precisa).arg(tem);
    }
    return std::nullopt;
}

std::optional<QString> EdicaoCortada(const QLineEdit& edicao)
{
    if (edicao.echoMode() != QLineEdit::Normal)
        return std::nullopt;
    const QString texto = edicao.text().isEmpty() ? edicao.placeholderText() : edicao.text();
    if (texto.isEmpty())
        return std::nullopt;
    // The room is the one the line edit draws its line in: the style's contents, less the text margins
    // and the two pixels the edit keeps on each side.
    QStyleOptionFrame opcao;
    opcao.initFrom(&edicao);
    opcao.rect = edicao.rect();
    opcao.lineWidth = edicao.hasFrame() ? edicao.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &edicao) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    if (edicao.isReadOnly())
        opcao.state |= QStyle::State_ReadOnly;
    opcao.features = QStyleOptionFrame::None;
    const QMargins margens = edicao.textMargins();
    const QRect conteudo = edicao.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &opcao, &edicao)
                               .adjusted(margens.left() + 2, margens.top(), -margens.right() - 2, -margens.bottom());
    const QSize precisa(edicao.fontMetrics().horizontalAdvance(texto), TamanhoTexto(edicao, texto).height());
    return Compara(precisa, conteudo.size());
}

// Qt's composite controls (spin boxes, scroll areas, tab widgets, tool bars, docks) name the parts they
// place themselves "qt_..."; how those parts meet is Qt's design, not this window's. A size grip is laid
// over the corner of the window it resizes, on purpose.
bool ParteInternaQt(const QWidget& w)
{
    return w.objectName().startsWith(QLatin1String("qt_")) || qobject_cast<const QSizeGrip*>(&w);
}

// The widget a scroll area scrolls may be larger than the viewport that shows it: scrolling brings the
// rest into view.
bool ConteudoRolavel(const QWidget& w)
{
    const QWidget* pai = w.parentWidget();
    const auto* area = pai ? qobject_cast<const QAbstractScrollArea*>(pai->parentWidget()) : nullptr;
    return area && area->viewport() == pai;
}

// A check box or a radio button laid across the top edge of an untitled group box is that box's title: it
// switches or names what the box holds, as a checkable group box's own title would.
bool TituloDeGrupo(const QWidget& a, const QWidget& b)
{
    const auto titulo = [](const QWidget& marca, const QWidget& caixa) {
        const auto* grupo = qobject_cast<const QGroupBox*>(&caixa);
        if (!grupo || !grupo->title().isEmpty())
            return false;
        if (!qobject_cast<const QCheckBox*>(&marca) && !qobject_cast<const QRadioButton*>(&marca))
            return false;
        const QRect m = marca.geometry();
        const QRect g = caixa.geometry();
        return m.top() < g.top() && m.bottom() >= g.top() && m.left() >= g.left() && m.right() <= g.right();
    };
    return titulo(a, b) || titulo(b, a);
}

QString Retangulo(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The visible children of a widget that are controls of the same window (a child window, a menu or a
// tooltip is a window of its own), in the order they were made. A hidden widget is not on screen, nor is
// anything inside it: a stacked widget's other pages, a collapsed panel.
std::vector<const QWidget*> FilhosVisiveis(const QWidget& pai)
{
    std::vector<const QWidget*> filhos;
    for (const QObject* o : pai.children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w && !w->isWindow() && !w->isHidden())
            filhos.push_back(w);
    }
    return filhos;
}

void VerificaArvore(const QWidget& pai, std::vector<TFalhaJanela>& falhas)
{
    const std::vector<const QWidget*> filhos = FilhosVisiveis(pai);
    const QRect areaPai(QPoint(0, 0), pai.size());
    for (size_t i = 0; i < filhos.size(); ++i) {
        const QWidget& w = *filhos[i];
        const QRect r = w.geometry();
        if (r.width() <= 0 || r.height() <= 0)
            falhas.push_back({NomeControle(w), Verificacoes::SemTamanho, Retangulo(r)});
        else if (!ConteudoRolavel(w) && !areaPai.contains(r))
            falhas.push_back(
                {NomeControle(w), Verificacoes::ForaDoPai, QStringLiteral("%1 num pai de %2x%3")
                                                                .arg(Retangulo(r))
                                                                .arg(pai.width())
                                                                .arg(pai.height())});
        if (!ParteInternaQt(w) && !ConteudoRolavel(w))
            for (size_t j = i + 1; j < filhos.size(); ++j) {
                const QWidget& outro = *filhos[j];
                if (!ParteInternaQt(outro) && r.intersects(outro.geometry()) && !TituloDeGrupo(w, outro))
                    falhas.push_back({NomeControle(w), Verificacoes::Sobreposto,
                        QStringLiteral("%1 sobre %2 em %3")
                            .arg(Retangulo(r), NomeControle(outro), Retangulo(outro.geometry()))});
            }
        if (const std::optional<QString> corte = TextoCortado(w))
            falhas.push_back({NomeControle(w), Verificacoes::TextoCortado, *corte});
        VerificaArvore(w, falhas);
    }
}

QString Resumo(QString texto)
{
    texto.replace(u'\n', u' ');
    if (texto.size() > 40)
        texto = texto.left(39) + QChar(0x2026);
    return texto;
}

} // namespace

QString TextoVisivel(const QWidget& w)
{
    QString texto;
    if (const QVariant pintado = w.property("vhTextoPintado"); pintado.isValid()) {
        texto = pintado.toString();
    } else if (const auto* rotulo = qobject_cast<const QLabel*>(&w)) {
        texto = rotulo->text();
        if (Qt::mightBeRichText(texto) && rotulo->textFormat() != Qt::PlainText)
            texto = QTextDocumentFragment::fromHtml(texto).toPlainText();
    } else if (const auto* botao = qobject_cast<const QAbstractButton*>(&w)) {
        texto = botao->text();
    } else if (const auto* grupo = qobject_cast<const QGroupBox*>(&w)) {
        texto = grupo->title();
    } else if (const auto* edicao = qobject_cast<const QLineEdit*>(&w)) {
        texto = edicao->echoMode() == QLineEdit::Normal ? edicao->text() : QString();
    } else if (w.isWindow()) {
        texto = w.windowTitle();
    }
    // A mnemonic's ampersand is not read; a doubled one is one ampersand.
    if (!qobject_cast<const QLineEdit*>(&w)) {
        QString limpo;
        for (int i = 0; i < texto.size(); ++i) {
            if (texto[i] == u'&' && i + 1 < texto.size())
                ++i;
            limpo += texto[i];
        }
        texto = limpo;
    }
    return texto;
}

QString NomeControle(const QWidget& w)
{
    const QString classe = QString::fromLatin1(w.metaObject()->className());
    const QString nome = w.objectName().isEmpty() ? classe : w.objectName();
    const QString texto = TextoVisivel(w);
    QString descricao = w.objectName().isEmpty() ? nome : QStringLiteral("%1 [%2]").arg(nome, classe);
    if (!texto.isEmpty())
        descricao += QStringLiteral(" \"%1\"").arg(Resumo(texto));
    // The nearest named container tells two unnamed controls apart.
    for (const QWidget* p = w.parentWidget(); p && !w.isWindow(); p = p->isWindow() ? nullptr : p->parentWidget())
        if (!p->objectName().isEmpty() && !ParteInternaQt(*p)) {
            descricao += QStringLiteral(" em %1").arg(p->objectName());
            break;
        }
    return descricao;
}

std::optional<QString> TextoCortado(const QWidget& w)
{
    const QVariant pintado = w.property("vhTextoPintado");
    if (pintado.isValid() && !pintado.toString().isEmpty()) {
        const QRect m = w.property("vhMargensTexto").toRect();
        const QRect sala = w.rect().adjusted(m.left(), m.top(), -m.right(), -m.bottom());
        return Compara(TamanhoTexto(w, pintado.toString()), sala.size());
    }
    if (const auto* rotulo = qobject_cast<const QLabel*>(&w))
        return RotuloCortado(*rotulo);
    if (const auto* botao = qobject_cast<const QPushButton*>(&w))
        return BotaoCortado(*botao);
    if (const auto* marca = qobject_cast<const QCheckBox*>(&w))
        return MarcadorCortado(*marca, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(&w))
        return MarcadorCortado(*radio, QStyle::SE_RadioButtonContents);
    if (const auto* ferramenta = qobject_cast<const QToolButton*>(&w))
        return BotaoFerramentaCortado(*ferramenta);
    if (const auto* grupo = qobject_cast<const QGroupBox*>(&w))
        return TituloGrupoCortado(*grupo);
    if (const auto* abas = qobject_cast<const QTabBar*>(&w))
        return AbaCortada(*abas);
    if (const auto* edicao = qobject_cast<const QLineEdit*>(&w))
        return EdicaoCortada(*edicao);
    return std::nullopt;
}

std::vector<TFalhaJanela> VerificaControles(const QWidget& janela)
{
    std::vector<TFalhaJanela> falhas;
    VerificaArvore(janela, falhas);
    return falhas;
}

std::vector<TFalhaJanela> VerificaNaTela(const QString& janela, const QRect& moldura, const QRect& areaTela)
{
    if (areaTela.contains(moldura))
        return {};
    return {{janela, Verificacoes::ForaDaTela,
        QStringLiteral("moldura %1 numa tela de %2").arg(Retangulo(moldura), Retangulo(areaTela))}};
}

std::vector<TFalhaJanela> VerificaSobreDono(const QString& caixa, const QRect& moldura, const QRect& molduraDono)
{
    if (molduraDono.contains(moldura.center()))
        return {};
    return {{caixa, Verificacoes::LongeDoDono,
        QStringLiteral("moldura %1, a janela que a abriu em %2").arg(Retangulo(moldura), Retangulo(molduraDono))}};
}
