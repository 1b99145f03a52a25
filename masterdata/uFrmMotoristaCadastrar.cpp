/*
 * Adds to the shared transport registration window what is particular to a driver: the CPF and a
 * list of phones. vgMotorista holds the record being edited, while the phones live in
 * cdsTelefones. InserirTelefone and ExcluirTelefone change only that dataset; SalvarRegistro
 * copies the fields into vgMotorista and passes the whole list to its Salvar.
 */
#include "masterdata/uFrmMotoristaCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uTHistorico.h"
#include "masterdata/uColunaImagem.h"
#include "masterdata/uFrmMotoristaPesquisar.h"
#include "masterdata/uTMotorista.h"
#include "masterdata/uTTransportadora.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Names the field in the definition and again when its column index is looked up, so both must use
// this constant.
const QString ColunaExcluir = u"Excluir"_s;
}

TfrmMotoristaCadastrar::TfrmMotoristaCadastrar(QWidget* parent)
    : TfrmCadastroTransporte(parent, u"Cadastrar Motorista"_s, Funcao::CadastroMotoristas, u"Motorista"_s,
                             true)
{
    setObjectName(u"frmMotoristaCadastrar"_s);
    auto* formulario = new QFormLayout();
    edtCPF = new QLineEdit(this);
    edtCPF->setObjectName(u"edtCPF"_s);
    // With a mask, text() keeps the separators even when no digit was typed, so isEmpty() cannot
    // tell a blank field; the code strips them with RemoverCaracteres first.
    edtCPF->setInputMask(u"999.999.999-99;_"_s);
    formulario->addRow(u"CPF"_s, edtCPF);
    Detalhes()->addLayout(formulario);

    auto* grupo = new QGroupBox(u"Telefones"_s, this);
    grupo->setObjectName(u"grpTelefones"_s);
    auto* layGrupo = new QVBoxLayout(grupo);
    auto* linha = new QHBoxLayout();
    edtTelefone = new QLineEdit(grupo);
    edtTelefone->setObjectName(u"edtTelefone"_s);
    edtTelefone->setInputMask(u"(99) 99999-9999;_"_s);
    edtObservacao = new QLineEdit(grupo);
    edtObservacao->setObjectName(u"edtObservacao"_s);
    edtObservacao->setMaxLength(255);
    btnInserirTelefone = new QToolButton(grupo);
    btnInserirTelefone->setObjectName(u"btnInserirTelefone"_s);
    btnInserirTelefone->setText(u"+"_s);
    btnInserirTelefone->setToolTip(u"Inserir"_s);
    linha->addWidget(new QLabel(u"Telefone"_s, grupo));
    linha->addWidget(edtTelefone);
    linha->addWidget(new QLabel(u"Observação"_s, grupo));
    linha->addWidget(edtObservacao, 1);
    linha->addWidget(btnInserirTelefone);
    layGrupo->addLayout(linha);
    dbgTelefones = new TDBGrid(grupo);
    dbgTelefones->setObjectName(u"dbgTelefones"_s);
    dbgTelefones->setDataSet(&cdsTelefones);
    layGrupo->addWidget(dbgTelefones);
    Detalhes()->addWidget(grupo);

    connect(btnInserirTelefone, &QToolButton::clicked, this,
            [this] { Tratar([this] { InserirTelefone(); }); });
    // During the base constructor, virtual calls do not reach this class's overrides and these
    // widgets do not exist yet, so Iniciar is called last, from here.
    ListaVazia();
    Iniciar();
}

TfrmMotoristaCadastrar::~TfrmMotoristaCadastrar() = default;

void TfrmMotoristaCadastrar::ListaVazia()
{
    // The 15 characters of Telefone hold a fully masked number, "(99) 99999-9999", and 255 matches
    // the limit of edtObservacao.
    cdsTelefones.CreateDataSet({TFieldDef(u"Telefone"_s, ftString, 15, u"Telefone"_s),
                                TFieldDef(u"Observacao"_s, ftString, 255, u"Observação"_s),
                                TFieldDef(ColunaExcluir, ftString, 1, u" "_s)});
    // The index can be looked up only after CreateDataSet has made the fields. The column's action
    // runs ExcluirTelefone, which works on the current row.
    ColunaDeImagem(dbgTelefones, cdsTelefones.FieldByName(ColunaExcluir).Index(),
                   u":/frame/resources/barra/excluir.png"_s,
                   [this] { Tratar([this] { ExcluirTelefone(); }); });
}

TDataPacket TfrmMotoristaCadastrar::ListarStatus() const
{
    return TMotoristaStatus::ListarStatus();
}

void TfrmMotoristaCadastrar::CarregarRegistro(int pCodigo)
{
    vgMotorista = TMotorista::PegarMotorista(pCodigo);
    // A driver may have no carrier; the pointer is then null and an empty name is shown.
    const TTransportadora* transportadora = vgMotorista->getTransportadora();
    MostrarComuns(vgMotorista->Codigo(), vgMotorista->Nome(), vgMotorista->Status().Nome(),
                  transportadora ? transportadora->Nome() : QString());
    edtCPF->setText(vgMotorista->CPF());
    const TDataPacket telefones = vgMotorista->ListarTelefones();
    // Rows are added to whatever the list holds, so it must be empty on entry; LimparDetalhes
    // empties it.
    for (int i = 0; i < telefones.RecordCount(); ++i) {
        cdsTelefones.Append();
        cdsTelefones.FieldByName(u"Telefone"_s).setValue(telefones.AsString(i, u"Telefone"_s));
        cdsTelefones.FieldByName(u"Observacao"_s).setValue(telefones.AsString(i, u"Observacao"_s));
        cdsTelefones.Post();
    }
    // The appends leave the cursor on the last phone.
    cdsTelefones.First();
}

void TfrmMotoristaCadastrar::NovoRegistro()
{
    vgMotorista = std::make_unique<TMotorista>();
    cdsTelefones.EmptyDataSet();
}

void TfrmMotoristaCadastrar::LiberarRegistro()
{
    vgMotorista.reset();
}

int TfrmMotoristaCadastrar::EscolherNaPesquisa()
{
    return TfrmMotoristaPesquisar::Escolher(this);
}

void TfrmMotoristaCadastrar::LimparDetalhes()
{
    edtCPF->clear();
    edtTelefone->clear();
    edtObservacao->clear();
    // Only the rows go; the fields defined by ListaVazia remain for the next driver.
    cdsTelefones.EmptyDataSet();
}

void TfrmMotoristaCadastrar::HabilitarDetalhes(bool pHabilitar)
{
    for (QWidget* campo : std::initializer_list<QWidget*>{edtCPF, edtTelefone, edtObservacao,
                                                          btnInserirTelefone, dbgTelefones})
        campo->setEnabled(pHabilitar);
}

void TfrmMotoristaCadastrar::InserirTelefone()
{
    const QString numero = edtTelefone->text();
    // A blank masked field still returns its brackets and dash, so the test is made on the
    // stripped text.
    if (RemoverCaracteres(numero).isEmpty()) {
        edtTelefone->setFocus();
        LogException(u"Informe o número do telefone!"_s);
    }
    // The number is compared with its mask, as it was stored. Launching one twice, first with the
    // note "casa" and then "trabalho", leaves a single row with "trabalho"; a blank note erases
    // the old one.
    if (cdsTelefones.Locate(u"Telefone"_s, numero)) {
        cdsTelefones.Edit();
    } else {
        cdsTelefones.Append();
        cdsTelefones.FieldByName(u"Telefone"_s).setValue(numero);
    }
    cdsTelefones.FieldByName(u"Observacao"_s).setValue(edtObservacao->text().trimmed());
    cdsTelefones.Post();
    edtTelefone->clear();
    edtObservacao->clear();
    edtTelefone->setFocus();
}

void TfrmMotoristaCadastrar::ExcluirTelefone()
{
    // The state of the window is tested here too, so an idle window deletes nothing.
    if (!cdsTelefones.Active() || cdsTelefones.IsEmpty() || !vgHabilitado)
        return;
    if (TDialogo::Mensagem(u"Deseja EXCLUIR o Telefone selecionado?"_s, u"Excluir"_s, TIcone::Pergunta,
                           mbYes | mbNo) != mbYes)
        return;
    // Only the row in memory goes; the driver's stored phones wait for the save.
    cdsTelefones.Delete();
}

void TfrmMotoristaCadastrar::SalvarRegistro()
{
    if (!vgMotorista)
        Abort();
    // Name and carrier are read before the first setter, so an error raised by either leaves
    // vgMotorista unchanged.
    const QString nome = NomeInformado(u"Preencha o campo Nome do Motorista!"_s);
    const int transportadora = TransportadoraSelecionada();
    vgMotorista->setNome(nome);
    // A mask without digits is replaced by the SemCPF value, so bare separators are never stored
    // as a CPF.
    vgMotorista->setCPF(RemoverCaracteres(edtCPF->text()).isEmpty() ? TMotorista::SemCPF() : edtCPF->text());
    vgMotorista->setStatus(std::make_unique<TMotoristaStatus>(StatusSelecionado(), NomeDoStatus()));
    // The carrier is fetched only when the selection differs from the one the driver already has.
    if (vgMotorista->CodigoTransportadora() != transportadora)
        vgMotorista->setTransportadora(TTransportadora::PegarTransportadora(transportadora));
    vgMotorista->Salvar(cdsTelefones.Data(), *vgHistorico);
    // Read after Salvar, so the field shows the code the driver has once saved.
    edtCodigo->setText(QString::number(vgMotorista->Codigo()));
}

void TfrmMotoristaCadastrar::ExcluirRegistro()
{
    // Without a loaded driver there is no code to delete by, so the action stops here.
    if (!vgMotorista)
        Abort();
    TMotorista::Excluir(vgMotorista->Codigo(), *vgHistorico);
}
