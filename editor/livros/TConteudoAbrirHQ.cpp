/*
 * Lets the user reach a book file through a drive, a folder and a file list. DefinePasta is the
 * one way to change folder: the constructor, the drive box, a double click or Enter in the tree
 * and Atualiza all go through it. It settles on a folder that exists, stores it in m_pasta,
 * refills the folders and files and then marks the matching drive. Refilling is done with the
 * widgets' signals blocked, so it does not look like a user's choice.
 */
#include "editor/livros/TConteudoAbrirHQ.h"
#include "kit/aparencia/ComponentesVinhetarium.h"
#include "model/comum/Caminhos.h"
#include "model/comum/Textos.h"
#include "platform/Arquivos.h"
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStorageInfo>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Holds each folder's full path, as the visible text is normally just its last part.
constexpr int PapelCaminho = Qt::UserRole;

// A small folder drawn by hand, open for the folders on the way to the current one.
QIcon IconePasta(bool aberta)
{
    QPixmap figura(16, 16);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setPen(QColor(0x80, 0x60, 0x10));
    p.setBrush(QColor(0xF0, 0xC8, 0x50));
    p.drawRect(1, 3, 6, 2); // the tab
    if (aberta) {
        p.drawRect(1, 4, 12, 9);
        p.setBrush(QColor(0xF8, 0xE0, 0x90));
        const QPoint frente[] = {QPoint(3, 7), QPoint(15, 7), QPoint(13, 13), QPoint(1, 13)};
        p.drawPolygon(frente, 4);
    } else {
        p.drawRect(1, 4, 13, 9);
    }
    return QIcon(figura);
}

// The folders from the root down to `pasta`, each a full path.
QStringList Ancestrais(const QString& pasta)
{
    QStringList caminhos;
    QDir dir(pasta);
    caminhos.prepend(dir.absolutePath());
    // cdUp fails at the root, which ends the climb. Each parent goes in front, so /a/b gives /, /a
    // and /a/b.
    while (dir.cdUp())
        caminhos.prepend(dir.absolutePath());
    return caminhos;
}

// Whether `pasta` is `raiz` or lies inside it.
bool Dentro(const QString& pasta, const QString& raiz)
{
    if (pasta == raiz)
        return true;
    // The slash keeps out a sibling that merely begins alike: /dados2 is not inside /dados. The
    // root / already ends in one, and a second would match nothing.
    const QString prefixo = raiz.endsWith(u'/') ? raiz : raiz + u'/';
    return pasta.startsWith(prefixo);
}

} // namespace

TConteudoAbrirHQ::TConteudoAbrirHQ(const QString& pastaInicial, QWidget* parent)
    : QWidget(parent)
{
    DriveComboBox1 = new TVinhetariumComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DirectoryListBox1 = new QTreeWidget(this);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setHeaderHidden(true);
    DirectoryListBox1->setRootIsDecorated(false);
    DirectoryListBox1->setItemsExpandable(false);
    DirectoryListBox1->setIndentation(12);
    // The tree only shows the way down to the folder: folders open with a double click, not by an arrow.
    DirectoryListBox1->setStyleSheet(QStringLiteral("QTreeView::branch { image: none; }"));
    DirectoryListBox1->setMinimumSize(220, 240);
    FileListBox1 = new TVinhetariumListBox(this);
    FileListBox1->setObjectName(QStringLiteral("FileListBox1"));
    FileListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    FileListBox1->setMinimumSize(180, 240);

    auto* esquerda = new QVBoxLayout;
    esquerda->setSpacing(6);
    esquerda->addWidget(DriveComboBox1);
    esquerda->addWidget(DirectoryListBox1, 1);
    auto* principal = new QHBoxLayout(this);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(10);
    principal->addLayout(esquerda, 3);
    principal->addWidget(FileListBox1, 2);

    // `activated` is sent for a user's choice only, so SelecionaUnidadeDaPasta can set the index
    // without coming back here.
    connect(DriveComboBox1, &QComboBox::activated, this, &TConteudoAbrirHQ::EscolheUnidade);
    // The path is copied out of the item first, because DefinePasta clears the tree and deletes
    // that item.
    connect(DirectoryListBox1, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* item) { DefinePasta(item->data(0, PapelCaminho).toString()); });
    connect(FileListBox1, &QListWidget::itemSelectionChanged, this, &TConteudoAbrirHQ::SelecaoArquivoMudou);
    connect(FileListBox1, &QListWidget::itemDoubleClicked, this, &TConteudoAbrirHQ::ArquivoConfirmado);
    // Enter is caught here instead of through the views' "activated", which some desktops send on a
    // single click.
    DirectoryListBox1->installEventFilter(this);
    FileListBox1->installEventFilter(this);

    // The drives must be listed before DefinePasta, whose last step picks one of them.
    PreencheUnidades();
    DefinePasta(pastaInicial);
}

bool TConteudoAbrirHQ::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            if (objeto == DirectoryListBox1) {
                if (QTreeWidgetItem* item = DirectoryListBox1->currentItem())
                    DefinePasta(item->data(0, PapelCaminho).toString());
                // Consumed even when no folder is current, so Enter in the tree goes no further
                // than this filter.
                return true;
            }
            if (objeto == FileListBox1) {
                // Sent even when no file is selected; ArquivoSelecionado then returns an empty
                // string, which the receiver has to expect.
                emit ArquivoConfirmado();
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void TConteudoAbrirHQ::DefinePasta(const QString& pasta)
{
    // Made absolute and clean because Dentro compares paths as plain text and would not see
    // through ".." or doubled slashes.
    QString caminho = pasta.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(pasta).absoluteFilePath());
    // A folder that is gone gives way to its nearest existing ancestor: if /a/b/c and /a/b are
    // missing, /a is shown. A root is its own parent, so reaching the same path again ends the
    // climb, and the home folder is used.
    while (!caminho.isEmpty() && !DirectoryExists(caminho)) {
        const QString acima = QFileInfo(caminho).absolutePath();
        caminho = acima == caminho ? QString() : acima;
    }
    if (caminho.isEmpty())
        caminho = QDir::homePath();
    m_pasta = caminho;
    PreenchePastas();
    PreencheArquivos();
    SelecionaUnidadeDaPasta();
}

void TConteudoAbrirHQ::Atualiza()
{
    PreencheUnidades();
    // Going through DefinePasta again with the same folder rereads its contents, and moves up if
    // it has been deleted meanwhile. The argument refers to m_pasta itself, which works because
    // DefinePasta finishes reading it before assigning.
    DefinePasta(m_pasta);
}

QString TConteudoAbrirHQ::ArquivoSelecionado() const
{
    const QList<QListWidgetItem*> selecionados = FileListBox1->selectedItems();
    if (selecionados.isEmpty())
        return QString();
    // The list holds bare file names, so this relies on the list and m_pasta belonging to the same
    // folder, as DefinePasta leaves them.
    return CaminhoNaPasta(m_pasta, selecionados.first()->text());
}

void TConteudoAbrirHQ::PreencheUnidades()
{
    // Where another system has drive letters, here are the mounted volumes that hold folders, and the
    // home folder, which is where a user's books usually are.
    QStringList raizes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || !DirectoryExists(volume.rootPath()))
            continue;
        raizes << volume.rootPath();
    }
    raizes << QDir::homePath();
    // The home folder may itself be a mounted volume, and would then be listed twice.
    raizes.removeDuplicates();
    std::sort(raizes.begin(), raizes.end());

    const QSignalBlocker bloqueio(DriveComboBox1);
    DriveComboBox1->clear();
    for (const QString& raiz : raizes) {
        // QStorageInfo describes the volume a path lies on, so the volume's name is used only when
        // the entry is that volume's own root. A home folder inside a larger volume shows just its
        // path.
        const QString nome = QStorageInfo(raiz).rootPath() == raiz ? QStorageInfo(raiz).displayName() : QString();
        const QString legenda = nome.isEmpty() || nome == raiz ? raiz : QStringLiteral("%1 [%2]").arg(raiz, nome);
        DriveComboBox1->addItem(legenda, raiz);
    }
}

void TConteudoAbrirHQ::SelecionaUnidadeDaPasta()
{
    // The drive whose root holds the folder most closely.
    int melhor = -1;
    qsizetype tamanho = -1;
    // The root / holds every absolute path on Unix, so the longest match decides: for /media/x/hq,
    // /media/x beats /. If nothing matches, the index stays -1 and the box shows no choice.
    for (int i = 0; i < DriveComboBox1->count(); ++i) {
        const QString raiz = DriveComboBox1->itemData(i).toString();
        if (Dentro(m_pasta, raiz) && raiz.size() > tamanho) {
            melhor = i;
            tamanho = raiz.size();
        }
    }
    const QSignalBlocker bloqueio(DriveComboBox1);
    DriveComboBox1->setCurrentIndex(melhor);
}

void TConteudoAbrirHQ::EscolheUnidade(int indice)
{
    if (indice >= 0)
        DefinePasta(DriveComboBox1->itemData(indice).toString());
}

void TConteudoAbrirHQ::PreenchePastas()
{
    const QSignalBlocker bloqueio(DirectoryListBox1);
    DirectoryListBox1->clear();
    QTreeWidgetItem* pai = nullptr;
    // Each ancestor becomes the child of the one before. The list has at least the folder itself,
    // so `pai` ends up as the item for m_pasta, under which its subfolders go.
    for (const QString& caminho : Ancestrais(m_pasta)) {
        const QString nome = QFileInfo(caminho).fileName();
        auto* item = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(DirectoryListBox1);
        // A root has no last part, so its whole path is the label.
        item->setText(0, nome.isEmpty() ? caminho : nome);
        item->setData(0, PapelCaminho, caminho);
        item->setIcon(0, IconePasta(true));
        pai = item;
    }
    // Folders whose names start with a dot are hidden by the desktop's convention.
    for (const QString& nome : ListaPastas(m_pasta)) {
        if (nome.startsWith(u'.'))
            continue;
        auto* item = new QTreeWidgetItem(pai);
        item->setText(0, nome);
        item->setData(0, PapelCaminho, CaminhoNaPasta(m_pasta, nome));
        item->setIcon(0, IconePasta(false));
    }
    // The user cannot expand items in this tree, so every level has to be opened here.
    DirectoryListBox1->expandAll();
    DirectoryListBox1->setCurrentItem(pai);
    DirectoryListBox1->scrollToItem(pai, QAbstractItemView::PositionAtTop);
}

void TConteudoAbrirHQ::PreencheArquivos()
{
    // Read before the list is cleared, which drops the selection. The blocker hides that loss from
    // listeners, so it is announced once at the end, when the new files are already in place; with
    // nothing selected before, there is no change to report.
    const bool haviaSelecao = !FileListBox1->selectedItems().isEmpty();
    {
        const QSignalBlocker bloqueio(FileListBox1);
        FileListBox1->clear();
        FileListBox1->addItems(ListaArquivos(m_pasta, Textos::MascaraArquivoHQ));
    }
    if (haviaSelecao)
        emit SelecaoArquivoMudou();
}
