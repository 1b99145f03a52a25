/*
 * Edits one piece of transit equipment at a time, held in vgEquipto from loading or Novo until
 * Limpar drops it. A typed code and the search both end in CarregarEquipamento, which fills the
 * controls and turns editing on. The box type differs from the other fields: it is put into the
 * object as soon as its field is left, and not when saving. Saving copies the remaining fields and
 * stores the object; export lists the equipment without a filter, and printing builds a label from
 * the text on screen.
 */
#include "masterdata/uFrmEquiptoTransitavel.h"
#include "ui_uFrmEquiptoTransitavel.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/uBotoesExportar.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoesGrid.h"
#include "frame/uTHistorico.h"
#include "frame/uTImpressora.h"
#include "masterdata/uFrmCaixaTipoPesquisar.h"
#include "masterdata/uFrmEquiptoTransitavelPesquisar.h"
#include "masterdata/uTCaixaTipo.h"
#include "masterdata/uTEquiptoTransit.h"
#include "masterdata/uTEtiquetaEndereco.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

TFrmEquiptoTransitavel::TFrmEquiptoTransitavel(QWidget* parent)
    : TfrmPadrao(parent), ui(std::make_unique<Ui::FrmEquiptoTransitavel>())
{
    ui->setupUi(this);
    vgCodigoFuncao = CodigoDe(Funcao::DadosLogisticosEquipamentosTransitaveis);
    // The field takes its limit from the same constant as the search dialog, so both accept names
    // of the same length.
    ui->edtDescricao->setMaxLength(TEquiptoTransit::TamanhoNome);

    LigarCampoCodigo(ui->edtCodigo, [this](const QString& texto) { CarregarEquipamento(texto); });
    connect(ui->imgPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    connect(ui->edtCaixaTipo, &QLineEdit::editingFinished, this,
            [this] { Tratar([this] { CaixaTipoSaiu(); }); });
    connect(ui->imgPesquisarCaixaTipo, &QToolButton::clicked, this,
            [this] { Tratar([this] { PesquisarCaixaTipo(); }); });
    connect(ui->btnImprimirEtiqueta, &QPushButton::clicked, this, [this] { Tratar([this] { Imprimir(); }); });

    Limpar();
    Desabilitar();
}

TFrmEquiptoTransitavel::~TFrmEquiptoTransitavel() = default;

// ---------------------------------------------------------------- modes

void TFrmEquiptoTransitavel::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    ui->edtCodigo->setEnabled(true);
    ui->imgPesquisar->setEnabled(true);
    ui->edtDescricao->setEnabled(false);
    ui->edtQtdeCaixas->setEnabled(false);
    ui->edtCaixaTipo->setEnabled(false);
    // Only CarregarEquipamento shows this button again, so a new record that is not yet saved does
    // not offer a label.
    ui->btnImprimirEtiqueta->setVisible(false);
    HabilitarAtalhos({aNovo, aPesquisar, aExportar});
}

void TFrmEquiptoTransitavel::Habilitar()
{
    TfrmPadrao::Habilitar();
    ui->edtCodigo->setEnabled(false);
    ui->imgPesquisar->setEnabled(false);
    ui->edtDescricao->setEnabled(true);
    ui->edtQtdeCaixas->setEnabled(true);
    ui->edtCaixaTipo->setEnabled(true);
}

void TFrmEquiptoTransitavel::Limpar()
{
    // While idle the field is enabled and may hold the code that CarregarEquipamento is about to
    // load, so it is kept. While editing it is disabled, and its code belongs to the record being
    // dropped.
    if (!ui->edtCodigo->isEnabled())
        ui->edtCodigo->clear();
    ui->edtDescricao->clear();
    ui->edtQtdeCaixas->clear();
    ui->edtCaixaTipo->clear();
    ui->lblNomeCaixaTipo->clear();
    vgEquipto.reset();
}

void TFrmEquiptoTransitavel::LimparVariaveis()
{
    vgEquipto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TFrmEquiptoTransitavel::Novo()
{
    Limpar();
    // Limpar keeps the code when called while idle, so a new record has to clear it here.
    ui->edtCodigo->clear();
    vgEquipto = std::make_unique<TEquiptoTransit>();
    Habilitar();
    HabilitarAtalhos({aSalvar, aCancelar});
    ui->edtDescricao->setFocus();
}

// ---------------------------------------------------------------- loading

void TFrmEquiptoTransitavel::CarregarEquipamento(const QString& pTexto)
{
    // A code is loaded only while idle; during editing the call does nothing, so unsaved changes
    // are not overwritten. A blank code is ignored without a message.
    if (vgHabilitado || pTexto.trimmed().isEmpty())
        return;
    Limpar();
    try {
        // Limpar has already dropped the former equipment, so a failed search leaves an empty form
        // with the focus on the code, and the exception goes on to the caller.
        vgEquipto = TEquiptoTransit::Pesquisar(TEquiptoTransit::CodigoDoTexto(pTexto));
    } catch (const Exception&) {
        ui->edtCodigo->clear();
        ui->edtCodigo->setFocus();
        throw;
    }
    ui->edtCodigo->setText(QString::number(vgEquipto->CdEquipto()));
    ui->edtDescricao->setText(vgEquipto->NmEquipto());
    ui->edtQtdeCaixas->setText(QString::number(vgEquipto->QtdeCxa()));
    // Equipment without a box type gives null here, and both box type controls stay blank as
    // Limpar left them.
    if (const TCaixaTipo* tipo = vgEquipto->CdCaixaTipo()) {
        ui->edtCaixaTipo->setText(QString::number(tipo->Codigo()));
        ui->lblNomeCaixaTipo->setText(tipo->Nome());
    }
    Habilitar();
    // Delete is offered only on this path; Novo enables just save and cancel, as there is no
    // stored record yet.
    HabilitarAtalhos({aSalvar, aCancelar, aExcluir});
    ui->btnImprimirEtiqueta->setVisible(true);
    ui->edtDescricao->setFocus();
}

void TFrmEquiptoTransitavel::Pesquisar()
{
    // 0 covers both a cancelled dialog and one accepted without a row.
    const int codigo = TFrmEquiptoTransitavelPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    CarregarEquipamento(QString::number(codigo));
}

// ---------------------------------------------------------------- box type

void TFrmEquiptoTransitavel::CaixaTipoSaiu()
{
    ui->lblNomeCaixaTipo->clear();
    // The type held before goes with the text that named it: a blank field or a code not
    // found never saves the type that was shown earlier.
    if (vgEquipto)
        vgEquipto->setCdCaixaTipo(nullptr);
    const QString texto = ui->edtCaixaTipo->text();
    if (texto.trimmed().isEmpty())
        return;
    // If this throws, the name is already blank and the equipment holds no type, which matches the
    // failed lookup.
    std::unique_ptr<TCaixaTipo> tipo = TCaixaTipo::PegarTipoCaixa(TEquiptoTransit::CodigoDoTexto(texto));
    // The name is read before the move below, after which tipo no longer points to the box type.
    ui->lblNomeCaixaTipo->setText(tipo->Nome());
    if (vgEquipto)
        vgEquipto->setCdCaixaTipo(std::move(tipo));
}

void TFrmEquiptoTransitavel::PesquisarCaixaTipo()
{
    const int codigo = TfrmCaixaTipoPesquisar::Escolher(this);
    // Only a negative result counts as no choice, so code 0 is accepted here, unlike in the
    // equipment search.
    if (codigo < 0)
        return;
    ui->edtCaixaTipo->setText(QString::number(codigo));
    // Setting the text by code does not raise editingFinished, so the handler is called directly
    // to look the type up and store it in the equipment.
    CaixaTipoSaiu();
}

// ---------------------------------------------------------------- save, delete, export, label

void TFrmEquiptoTransitavel::SalvarRegistro()
{
    if (!vgEquipto)
        Abort();
    try {
        // The box type is not copied here: CaixaTipoSaiu has already put it in the object, or set
        // it to null.
        vgEquipto->setCdEquipto(TEquiptoTransit::CodigoDoTexto(ui->edtCodigo->text()));
        vgEquipto->setNmEquipto(ui->edtDescricao->text());
        vgEquipto->setQtdeCxa(TEquiptoTransit::CodigoDoTexto(ui->edtQtdeCaixas->text()));
        vgEquipto->Salvar(*vgHistorico);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        LogException(u"Ocorreu um erro: "_s + e.Message());
    }
    ui->edtCodigo->setText(QString::number(vgEquipto->CdEquipto()));
    Limpar();
}

void TFrmEquiptoTransitavel::ExcluirRegistro()
{
    // No, or no equipment shown: nothing is deleted and nothing is reported.
    if (TDialogo::Mensagem(u"Deseja realmente Excluir Equipamento Transitável?"_s, u"Confirmação"_s,
                           TIcone::Aviso, mbYes | mbNo) == mbNo ||
        !vgEquipto || vgEquipto->CdEquipto() == 0)
        Abort();
    // Reached only with equipment whose code is not 0; a new, unsaved one ends in the Abort above.
    ComClasse([this] { TEquiptoTransit::Excluir(vgEquipto->CdEquipto(), *vgHistorico); });
}

void TFrmEquiptoTransitavel::Exportar()
{
    ComClasse([this] {
        // Code 0 and an empty name filter ask for the list without restriction, whatever equipment
        // is on screen. The rows stay in cdsExportar, where Exportados gives access to them.
        cdsExportar.SetData(TEquiptoTransit::Lista(0, {}));
        ExigirDados(cdsExportar, u"Não há dados para gerar relatório..."_s);
        ExportarExcel(cdsExportar);
    });
}

void TFrmEquiptoTransitavel::Imprimir()
{
    if (!vgEquipto)
        return;
    ComClasse([this] {
        // Checked before the label is built, so a workstation without a printer gets the message
        // instead of a null pointer being used.
        if (!vgImpressora)
            throw Exception(TImpressora::MensagemFalha());
        const std::unique_ptr<TEtiquetaEndereco> etiqueta =
            TEquiptoTransit::Etiqueta(ui->edtCodigo->text(), ui->edtDescricao->text());
        vgImpressora->Imprimir(*etiqueta);
    });
}
