/*
 * Shared behaviour of the transport registration windows: it builds the common fields and moves
 * the window between an idle mode, where a code is typed or searched, and an editing mode. A typed
 * code and a search result both go through CarregarDoCampo, which clears the window, has the
 * derived class load its record and then enables editing. Whether edtCodigo is enabled is shared
 * state, because Limpar reads it to decide if the code text stays. The derived constructor has to
 * call Iniciar after building its own fields.
 */
#include "masterdata/uFrmCadastroTransporte.h"

#include "frame/core/uException.h"
#include "frame/uFuncoesTela.h"
#include "masterdata/uTTransportadora.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

void PreencherLista(QComboBox* pLista, const TDataPacket& pDados, const QString& pCampoCodigo,
                    const QString& pCampoNome)
{
    // The pairs are sorted outside the widget so that each code moves with its name; names that
    // compare equal keep the packet's order.
    QList<std::pair<QString, int>> itens;
    for (int i = 0; i < pDados.RecordCount(); ++i)
        itens.append({pDados.AsString(i, pCampoNome), pDados.AsInteger(i, pCampoCodigo)});
    std::stable_sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a.first, b.first) < 0;
    });
    pLista->clear();
    for (const auto& [nome, codigo] : std::as_const(itens))
        pLista->addItem(nome, codigo);
    // Adding to an empty combo box makes Qt select the first item, so the selection is removed
    // explicitly.
    pLista->setCurrentIndex(-1);
}

int CodigoDaLista(const QComboBox* pLista)
{
    // With no current item the result is 0, so callers can treat 0 as "nothing chosen".
    return pLista->currentIndex() < 0 ? 0 : pLista->currentData().toInt();
}

// Builds the shared fields only. The lists are not filled here, because ListarStatus and
// CampoStatus are pure virtual and cannot be reached from a base constructor; Iniciar does that
// later.
TfrmCadastroTransporte::TfrmCadastroTransporte(QWidget* parent, const QString& pTitulo, Funcao pFuncao,
                                               const QString& pRotuloNome, bool pComTransportadora)
    : TfrmPadrao(parent)
{
    setWindowTitle(pTitulo);
    vgCodigoFuncao = CodigoDe(pFuncao);
    auto* principal = new QVBoxLayout(this);
    auto* formulario = new QFormLayout();
    principal->addLayout(formulario);

    auto* linhaCodigo = new QHBoxLayout();
    edtCodigo = new QLineEdit(this);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setMaximumWidth(100);
    SoNumeros(edtCodigo);
    btnPesquisar = new QToolButton(this);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    btnPesquisar->setText(u"..."_s);
    linhaCodigo->addWidget(edtCodigo);
    linhaCodigo->addWidget(btnPesquisar);
    linhaCodigo->addStretch();
    formulario->addRow(u"Código"_s, linhaCodigo);

    edtNome = new QLineEdit(this);
    edtNome->setObjectName(u"edtNome"_s);
    edtNome->setMaxLength(255);
    formulario->addRow(pRotuloNome, edtNome);
    cbbStatus = new QComboBox(this);
    cbbStatus->setObjectName(u"cbbStatus"_s);
    formulario->addRow(u"Status"_s, cbbStatus);
    // Without pComTransportadora the pointer stays null, and the methods below test it before
    // touching the list.
    if (pComTransportadora) {
        cbbTransportadora = new QComboBox(this);
        cbbTransportadora->setObjectName(u"cbbTransportadora"_s);
        formulario->addRow(u"Transportadora"_s, cbbTransportadora);
    }
    // The derived window's fields go into this layout, between the common form and the stretch
    // that takes up the spare height.
    layDetalhes = new QVBoxLayout();
    principal->addLayout(layDetalhes);
    principal->addStretch();

    LigarCampoCodigo(edtCodigo, [this](const QString& texto) { CarregarDoCampo(texto); });
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
}

TfrmCadastroTransporte::~TfrmCadastroTransporte() = default;

// Runs from the derived constructor's body, where the virtual calls already reach that class's
// overrides.
void TfrmCadastroTransporte::Iniciar()
{
    Limpar();
    Desabilitar();
}

void TfrmCadastroTransporte::CarregarDoCampo(const QString& pTexto)
{
    // Blank text is ignored, and so is a call made while editing, so the record in hand is not
    // replaced.
    if (vgHabilitado || pTexto.trimmed().isEmpty())
        return;
    // The whole text is read: a pasted text that is no number is refused.
    bool numero = false;
    // Surrounding spaces are accepted: " 12 " loads 12. "12a" or a number too large for an int
    // leaves numero false.
    const int codigo = pTexto.trimmed().toInt(&numero);
    Limpar();
    if (!numero) {
        edtCodigo->clear();
        edtCodigo->setFocus();
        LogException(u"Código inválido!"_s);
    }
    try {
        CarregarRegistro(codigo);
    } catch (const Exception&) {
        // A failed load leaves the window cleared and idle, with the cursor back in the code
        // field; the exception goes on to the caller.
        edtCodigo->clear();
        edtCodigo->setFocus();
        throw;
    }
    // Reached only after a successful load, so editing and its actions are never offered without a
    // record.
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
}

void TfrmCadastroTransporte::PreencherListas()
{
    // The field names are composed from CampoStatus: "CaminhaoStatus" gives cdCaminhaoStatus and
    // nmCaminhaoStatus.
    PreencherLista(cbbStatus, ListarStatus(), u"cd"_s + CampoStatus(), u"nm"_s + CampoStatus());
    // PreencherLista leaves nothing selected; the first name in sort order becomes the default, or
    // -1 stays when the list is empty.
    cbbStatus->setCurrentIndex(cbbStatus->count() > 0 ? 0 : -1);
    if (cbbTransportadora) {
        PreencherLista(cbbTransportadora, TTransportadora::Pesquisar({}, {}, u"1"_s), u"cdTransportadora"_s,
                       u"nmTransportadora"_s);
        cbbTransportadora->setCurrentIndex(cbbTransportadora->count() > 0 ? 0 : -1);
    }
}

void TfrmCadastroTransporte::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigo->setEnabled(true);
    btnPesquisar->setEnabled(true);
    edtNome->setEnabled(false);
    cbbStatus->setEnabled(false);
    if (cbbTransportadora)
        cbbTransportadora->setEnabled(false);
    HabilitarDetalhes(false);
    HabilitarAtalhos({aNovo, aPesquisar});
}

void TfrmCadastroTransporte::Habilitar()
{
    TfrmPadrao::Habilitar();
    // The code is locked while its record is edited; this also tells Limpar that the text belongs
    // to that record.
    edtCodigo->setEnabled(false);
    btnPesquisar->setEnabled(false);
    edtNome->setEnabled(true);
    cbbStatus->setEnabled(true);
    if (cbbTransportadora)
        cbbTransportadora->setEnabled(true);
    HabilitarDetalhes(true);
}

void TfrmCadastroTransporte::Limpar()
{
    // An enabled field may hold the code that CarregarDoCampo is about to load, so its text stays.
    // A disabled one shows the code of the record being dropped.
    if (!edtCodigo->isEnabled())
        edtCodigo->clear();
    edtNome->clear();
    // The lists are read again at each clearing, so MostrarComuns looks names up in fresh items.
    PreencherListas();
    LimparDetalhes();
    LiberarRegistro();
}

void TfrmCadastroTransporte::LimparVariaveis()
{
    LiberarRegistro();
    TfrmPadrao::LimparVariaveis();
}

void TfrmCadastroTransporte::Novo()
{
    // Limpar keeps the text of an enabled code field, so a half-typed code has to be removed here
    // first.
    edtCodigo->clear();
    Limpar();
    NovoRegistro();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
    edtNome->setFocus();
}

void TfrmCadastroTransporte::Pesquisar()
{
    const int codigo = EscolherNaPesquisa();
    // A cancelled search leaves the window as it was.
    if (codigo == 0)
        return;
    // A disabled widget cannot take the focus, which CarregarDoCampo gives to this field when the
    // load fails.
    edtCodigo->setEnabled(true);
    CarregarDoCampo(QString::number(codigo));
}

void TfrmCadastroTransporte::MostrarComuns(int pCodigo, const QString& pNome, const QString& pStatus,
                                           const QString& pTransportadora)
{
    edtCodigo->setText(QString::number(pCodigo));
    edtNome->setText(pNome);
    // The match is exact and case-sensitive. A name not in the list gives -1, after which
    // StatusSelecionado returns 0.
    cbbStatus->setCurrentIndex(cbbStatus->findText(pStatus));
    if (cbbTransportadora)
        cbbTransportadora->setCurrentIndex(cbbTransportadora->findText(pTransportadora));
}

QString TfrmCadastroTransporte::NomeInformado(const QString& pMensagem)
{
    // A name of spaces only counts as blank, and callers receive the name without outer spaces.
    const QString nome = edtNome->text().trimmed();
    if (nome.isEmpty()) {
        edtNome->setFocus();
        LogException(pMensagem);
    }
    return nome;
}

int TfrmCadastroTransporte::StatusSelecionado() const
{
    return CodigoDaLista(cbbStatus);
}

QString TfrmCadastroTransporte::NomeDoStatus() const
{
    return cbbStatus->currentText();
}

int TfrmCadastroTransporte::TransportadoraSelecionada()
{
    // Also raises when the window has no carrier list, so the last line never sees a null pointer.
    if (!cbbTransportadora || cbbTransportadora->currentIndex() < 0 ||
        cbbTransportadora->findText(cbbTransportadora->currentText()) < 0) {
        if (cbbTransportadora)
            cbbTransportadora->setFocus();
        LogException(u"Selecione uma Transportadora!"_s);
    }
    return CodigoDaLista(cbbTransportadora);
}
