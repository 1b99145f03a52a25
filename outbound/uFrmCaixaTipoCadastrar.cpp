/*
 * Edits an existing box type; new ones are not started here. CarregarRegistro reads the type into
 * vgCaixaTipo and copies it to the fields, and SalvarRegistro takes the fields back, checks them
 * and only then changes and saves the object. In between, signal handlers keep the fields
 * consistent: the volume follows the three sides, the percentage is pulled into 1 to 100 and the
 * unit value is shown as currency. The type with code 0 is refused both when searched and when
 * loaded.
 */
#include "outbound/uFrmCaixaTipoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmCaixaTipoPesquisar.h"
#include "masterdata/uTCaixaTipo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Up to 999 cm a side: the product of the three always fits the volume column.
constexpr int TamanhoDimensao = 3;
// Nine digits give at most 999999999, which still fits an int, so toInt cannot overflow on a typed
// number.
constexpr int TamanhoNumero = 9;
} // namespace

TfrmCaixaTipoCadastrar::TfrmCaixaTipoCadastrar(QWidget* parent)
    : TfrmCadastroTransporte(parent, u"Cadastrar Tipo de Caixa"_s, Funcao::CadastroTiposCaixa,
                             u"Nome do Tipo de Caixa"_s, false)
{
    setObjectName(u"frmCaixaTipoCadastrar"_s);
    auto* formulario = new QFormLayout();
    edtAltura = CampoNumero(u"edtAltura"_s, u"Altura (cm)"_s, TamanhoDimensao);
    formulario->addRow(u"Altura (cm)"_s, edtAltura);
    edtLargura = CampoNumero(u"edtLargura"_s, u"Largura (cm)"_s, TamanhoDimensao);
    formulario->addRow(u"Largura (cm)"_s, edtLargura);
    edtComprimento = CampoNumero(u"edtComprimento"_s, u"Comprimento (cm)"_s, TamanhoDimensao);
    formulario->addRow(u"Comprimento (cm)"_s, edtComprimento);
    edtVolume = new QLineEdit(this);
    edtVolume->setObjectName(u"edtVolume"_s);
    edtVolume->setReadOnly(true);
    formulario->addRow(u"Volume"_s, edtVolume);
    edtAproveitamento = new QLineEdit(this);
    edtAproveitamento->setObjectName(u"edtAproveitamento"_s);
    // Three digits are needed for 100; AjustarAproveitamento brings 101 to 999 back to it.
    edtAproveitamento->setMaxLength(3);
    SoNumeros(edtAproveitamento);
    formulario->addRow(u"Aproveitamento (%)"_s, edtAproveitamento);
    edtPeso = CampoNumero(u"edtPeso"_s, u"Peso da Caixa (g)"_s, TamanhoNumero);
    formulario->addRow(u"Peso da Caixa (g)"_s, edtPeso);
    edtCapacidade = CampoNumero(u"edtCapacidade"_s, u"Capacidade (Kg)"_s, TamanhoNumero);
    formulario->addRow(u"Capacidade (Kg)"_s, edtCapacidade);
    edtLacres = CampoNumero(u"edtLacres"_s, u"Nº de Lacres"_s, TamanhoNumero);
    formulario->addRow(u"Nº de Lacres"_s, edtLacres);
    edtValorUnitario = new QLineEdit(this);
    edtValorUnitario->setObjectName(u"edtValorUnitario"_s);
    formulario->addRow(u"Valor Unitário"_s, edtValorUnitario);
    chkRastrear = new QCheckBox(u"Habilitar Rastreamento"_s, this);
    chkRastrear->setObjectName(u"chkRastrear"_s);
    formulario->addRow(QString(), chkRastrear);
    Detalhes()->addLayout(formulario);

    // textChanged also fires when code sets the text, so the volume follows loading and clearing
    // as well as typing.
    for (QLineEdit* dimensao : {edtAltura, edtLargura, edtComprimento})
        connect(dimensao, &QLineEdit::textChanged, this, [this] { MostrarVolume(); });
    connect(edtAproveitamento, &QLineEdit::textChanged, this, [this] { AjustarAproveitamento(); });
    // textEdited fires for the user's edits only, so the amounts that CarregarRegistro and
    // LimparDetalhes set, already formatted, do not pass through MostrarValor again.
    connect(edtValorUnitario, &QLineEdit::textEdited, this,
            [this](const QString& texto) { MostrarValor(texto); });
    // Comes last because LimparDetalhes and HabilitarDetalhes use the field pointers without a
    // null check.
    Iniciar();
}

TfrmCaixaTipoCadastrar::~TfrmCaixaTipoCadastrar() = default;

QLineEdit* TfrmCaixaTipoCadastrar::CampoNumero(const QString& pNome, const QString& /*pRotulo*/, int pTamanho)
{
    auto* campo = new QLineEdit(this);
    campo->setObjectName(pNome);
    campo->setMaxLength(pTamanho);
    SoNumeros(campo);
    // While enabled, a field emptied shows "0", selected so the next digit replaces it.
    connect(campo, &QLineEdit::textChanged, this, [campo](const QString& texto) {
        // The setText below fires this handler again, and it stops there because "0" is not empty.
        if (texto.isEmpty() && campo->isEnabled()) {
            campo->setText(u"0"_s);
            campo->selectAll();
        }
    });
    return campo;
}

void TfrmCaixaTipoCadastrar::MostrarVolume()
{
    bool ok = true;
    int medidas[3] = {};
    int i = 0;
    for (QLineEdit* dimensao : {edtAltura, edtLargura, edtComprimento}) {
        bool numero = false;
        const int valor = dimensao->text().toInt(&numero);
        // An empty side counts as 0, while a side with text that is no number blanks the volume.
        // Sides "30", "20" and "" are passed on as 30, 20 and 0.
        ok = ok && (numero || dimensao->text().isEmpty());
        medidas[i++] = numero ? valor : 0;
    }
    edtVolume->setText(ok ? QString::number(TCaixaTipo::CalcularVolume(medidas[0], medidas[1], medidas[2]))
                          : QString());
}

void TfrmCaixaTipoCadastrar::AjustarAproveitamento()
{
    // A disabled field is left as it stands, so a percentage that code puts there is not altered.
    if (!edtAproveitamento->isEnabled())
        return;
    const QString texto = edtAproveitamento->text();
    bool numero = false;
    const int valor = texto.toInt(&numero);
    // Typing 0 gives a selected "1", which the next digit replaces; typing 150 gives "100". Each
    // setText runs this method once more, now with a value in range, so it ends.
    if (texto.isEmpty() || (numero && valor == 0)) {
        edtAproveitamento->setText(u"1"_s);
        edtAproveitamento->selectAll();
    } else if (numero && valor > 100) {
        edtAproveitamento->setText(u"100"_s);
    }
}

void TfrmCaixaTipoCadastrar::MostrarValor(const QString& pTexto)
{
    // The digits typed are cents, shown as currency.
    const QSignalBlocker bloqueio(edtValorUnitario);
    edtValorUnitario->setText(Moeda(pTexto));
    // The cursor returns to the end so that the next digit becomes the last cent: 1.23 followed by
    // a 4 becomes 12.34.
    edtValorUnitario->setCursorPosition(static_cast<int>(edtValorUnitario->text().size()));
}

TDataPacket TfrmCaixaTipoCadastrar::ListarStatus() const
{
    return TCaixaTipoStatus::ListarStatus();
}

void TfrmCaixaTipoCadastrar::RecusarBloqueado(const TCaixaTipo& pTipo) const
{
    // CarregarRegistro has no return after this call, so it counts on LogException to break off
    // the load.
    LogException(u"Tipo de Caixa bloqueado!\rO tipo \""_s + pTipo.Nome() + u"\" não pode ser alterado."_s);
}

void TfrmCaixaTipoCadastrar::CarregarRegistro(int pCodigo)
{
    // Held in a local until accepted, so a refused type leaves vgCaixaTipo as it was.
    std::unique_ptr<TCaixaTipo> tipo = TCaixaTipo::PegarTipoCaixa(pCodigo);
    if (tipo->Codigo() == 0)
        RecusarBloqueado(*tipo);
    vgCaixaTipo = std::move(tipo);
    MostrarComuns(vgCaixaTipo->Codigo(), vgCaixaTipo->Nome(), vgCaixaTipo->Status().Nome(), QString());
    edtAltura->setText(QString::number(vgCaixaTipo->Altura()));
    edtLargura->setText(QString::number(vgCaixaTipo->Largura()));
    edtComprimento->setText(QString::number(vgCaixaTipo->Comprimento()));
    edtVolume->setText(QString::number(vgCaixaTipo->Volume()));
    edtAproveitamento->setText(QString::number(vgCaixaTipo->Aproveitamento()));
    edtPeso->setText(QString::number(vgCaixaTipo->Peso()));
    edtCapacidade->setText(QString::number(vgCaixaTipo->Capacidade()));
    edtLacres->setText(QString::number(vgCaixaTipo->QtdLacre()));
    // Rounds instead of truncating, since a double times 100 can fall just short of the whole
    // cent: 0.29 * 100 is slightly under 29 and would be cut to 28.
    edtValorUnitario->setText(Moeda(QString::number(std::llround(vgCaixaTipo->ValorUnitario() * 100))));
    chkRastrear->setChecked(vgCaixaTipo->Rastrear());
}

void TfrmCaixaTipoCadastrar::NovoRegistro()
{
    // No new type is started in this window.
    Abort();
}

// From here until another type is loaded, SalvarRegistro and ExcluirRegistro abort.
void TfrmCaixaTipoCadastrar::LiberarRegistro()
{
    vgCaixaTipo.reset();
}

int TfrmCaixaTipoCadastrar::EscolherNaPesquisa()
{
    const int codigo = TfrmCaixaTipoPesquisar::Escolher(this);
    if (codigo == 0)
        RecusarBloqueado(*TCaixaTipo::PegarTipoCaixa(0));
    // Code 0 was refused above, so a 0 returned here stands for a negative result of the search
    // window; positive codes pass unchanged.
    return codigo < 0 ? 0 : codigo;
}

void TfrmCaixaTipoCadastrar::LimparDetalhes()
{
    for (QLineEdit* campo :
         {edtAltura, edtLargura, edtComprimento, edtVolume, edtPeso, edtCapacidade, edtLacres})
        campo->setText(u"0"_s);
    // 1 is the lowest percentage that SalvarRegistro stores, so this field does not start at 0
    // like the others.
    edtAproveitamento->setText(u"1"_s);
    edtValorUnitario->setText(Moeda(u"0"_s));
    chkRastrear->setChecked(false);
}

// edtVolume is left out because it is read-only and calculated from the sides.
void TfrmCaixaTipoCadastrar::HabilitarDetalhes(bool pHabilitar)
{
    for (QWidget* campo :
         std::initializer_list<QWidget*>{edtAltura, edtLargura, edtComprimento, edtAproveitamento, edtPeso,
                                         edtCapacidade, edtLacres, edtValorUnitario, chkRastrear})
        campo->setEnabled(pHabilitar);
}

void TfrmCaixaTipoCadastrar::Desabilitar()
{
    // The base runs first, so that the shortcut set of this window is the one applied last. It
    // offers the search and not a new record, which NovoRegistro would abort.
    TfrmCadastroTransporte::Desabilitar();
    HabilitarAtalhos({aPesquisar});
}

int TfrmCaixaTipoCadastrar::Numero(QLineEdit* pCampo, const QString& pRotulo)
{
    // The whole text is read: a pasted text that is no number is refused, not taken as 0.
    const QString texto = pCampo->text().trimmed();
    if (texto.isEmpty())
        return 0;
    bool numero = false;
    const int valor = texto.toInt(&numero);
    // The sign needs its own test because "-5" converts without error. The field gets the focus
    // before LogException, as nothing after that call runs.
    if (!numero || valor < 0) {
        pCampo->setFocus();
        LogException(u"Valor inválido no campo \""_s + pRotulo + u"\"!"_s);
    }
    return valor;
}

void TfrmCaixaTipoCadastrar::SalvarRegistro()
{
    if (!vgCaixaTipo)
        Abort();
    // All the fields are read and checked before the first setter below, so a refused value leaves
    // vgCaixaTipo unchanged.
    const QString nome = NomeInformado(u"Preencha o campo Nome do Tipo de Caixa!"_s);
    // A selected index is not enough: the text shown must also be one of the entries.
    if (cbbStatus->currentIndex() < 0 || cbbStatus->findText(cbbStatus->currentText()) < 0) {
        cbbStatus->setFocus();
        LogException(u"Informe o Status do Tipo de Caixa!"_s);
    }
    const int altura = Numero(edtAltura, u"Altura (cm)"_s);
    const int largura = Numero(edtLargura, u"Largura (cm)"_s);
    const int comprimento = Numero(edtComprimento, u"Comprimento (cm)"_s);
    int aproveitamento = Numero(edtAproveitamento, u"Aproveitamento (%)"_s);
    const int peso = Numero(edtPeso, u"Peso da Caixa (g)"_s);
    const int capacidade = Numero(edtCapacidade, u"Capacidade (Kg)"_s);
    const int lacres = Numero(edtLacres, u"Nº de Lacres"_s);
    // An empty percentage is read as 0 and stored as 1, the same minimum the field applies while
    // typing.
    if (aproveitamento == 0)
        aproveitamento = 1;
    // The value field holds cents as digits (whatever its currency signs).
    bool numero = false;
    const QString centavos = RemoverCaracteres(edtValorUnitario->text());
    // numero stays false when the text is empty, so the test below checks for emptiness too.
    // Digits beyond the range of qint64 fail the conversion and are refused. The text "1234" gives
    // 1234 cents, stored further down as 12.34.
    const qint64 valor = centavos.isEmpty() ? 0 : centavos.toLongLong(&numero);
    if (!centavos.isEmpty() && !numero) {
        edtValorUnitario->setFocus();
        LogException(u"Valor inválido no campo \"Valor Unitário\"!"_s);
    }
    vgCaixaTipo->setNome(nome);
    vgCaixaTipo->setStatus(std::make_unique<TCaixaTipoStatus>(StatusSelecionado(), NomeDoStatus()));
    vgCaixaTipo->setAltura(altura);
    vgCaixaTipo->setLargura(largura);
    vgCaixaTipo->setComprimento(comprimento);
    vgCaixaTipo->setAproveitamento(aproveitamento);
    vgCaixaTipo->setPeso(peso);
    vgCaixaTipo->setCapacidade(capacidade);
    vgCaixaTipo->setQtdLacre(lacres);
    vgCaixaTipo->setValorUnitario(static_cast<double>(valor) / 100.0);
    vgCaixaTipo->setRastrear(chkRastrear->isChecked());
    vgCaixaTipo->Salvar(*vgHistorico);
    // Runs after Salvar has returned, so a failed save leaves the displayed code alone.
    edtCodigo->setText(QString::number(vgCaixaTipo->Codigo()));
}

void TfrmCaixaTipoCadastrar::ExcluirRegistro()
{
    // Without a loaded type there is no code to delete by; CarregarRegistro has already turned
    // away code 0.
    if (!vgCaixaTipo)
        Abort();
    TCaixaTipo::Excluir(vgCaixaTipo->Codigo(), *vgHistorico);
}
