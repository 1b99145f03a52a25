#include "masterdata/uFrmProdutoCadastrar.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAplicacao.h"
#include "frame/uFuncao.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"
#include "frame/uTHistorico.h"
#include "masterdata/uFrmProdutoCadastrarEAN.h"
#include "masterdata/uFrmProdutoCadastrarLote.h"
#include "masterdata/uFrmProdutoPesquisar.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTFabricante.h"
#include "masterdata/uTProduto.h"
#include "masterdata/uTProdutoControle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QString ControleLote = u"Lote"_s;
const QString MensagemSNGPC =
    u"Este produto está vinculado a um endereço de setor que controla o SNGPC. Informe  o campo \"Tipo de "
    u"Controle\" com o valor \"Lote\" ou selecione o endereço de um setor não controlado."_s;

// Creates the window when there is none, checks the user's right to it, shows it and loads
// the product; on any failure the window goes and is forgotten.
template <class T> void AbrirJanelaDoProduto(QPointer<T>& pJanela, qint64 pCodigo)
{
    try {
        if (!pJanela)
            pJanela = new T();
        pJanela->ValidarAcesso();
        pJanela->show();
        pJanela->CarregarProduto(QString::number(pCodigo));
    } catch (...) {
        delete pJanela.data();
        pJanela = nullptr;
        throw;
    }
}

QLineEdit* SomenteLeitura(QLineEdit* campo)
{
    campo->setReadOnly(true);
    campo->setFocusPolicy(Qt::NoFocus);
    return campo;
}
} // namespace

TfrmProdutoCadastrar::TfrmProdutoCadastrar(QWidget* parent) : TfrmPadrao(parent)
{
    setObjectName(u"frmProdutoCadastrar"_s);
    setWindowTitle(u"Cadastrar Produto"_s);
    vgCodigoFuncao = CodigoDe(Funcao::CadastroProdutos);
    FMascaraPicking = PegarParametro(u"endMascaraPicking"_s);
    MontarTela();
    Limpar();
    Desabilitar();
}

TfrmProdutoCadastrar::~TfrmProdutoCadastrar()
{
    delete FJanelaEAN.data();
    delete FJanelaLote.data();
}

QLineEdit* TfrmProdutoCadastrar::NovoNumero(const QString& nome, bool padraoUm)
{
    auto* campo = new QLineEdit(this);
    campo->setObjectName(nome);
    campo->setMaxLength(9);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SoNumeros(campo);
    // A field left empty takes its default, selected.
    connect(campo, &QLineEdit::editingFinished, this, [campo, padraoUm] {
        if (campo->isEnabled() && campo->text().trimmed().isEmpty()) {
            campo->setText(padraoUm ? u"1"_s : u"0"_s);
            campo->selectAll();
        }
    });
    return campo;
}

void TfrmProdutoCadastrar::MontarTela()
{
    resize(720, 520);
    auto* principal = new QVBoxLayout(this);
    pgcProduto = new QTabWidget(this);
    pgcProduto->setObjectName(u"pgcProduto"_s);
    principal->addWidget(pgcProduto);

    // ---- "Básico"
    auto* basico = new QWidget(pgcProduto);
    basico->setObjectName(u"tabBasico"_s);
    auto* grade = new QGridLayout(basico);
    edtCodigo = new QLineEdit(basico);
    edtCodigo->setObjectName(u"edtCodigo"_s);
    edtCodigo->setMaxLength(255);
    btnPesquisar = new QToolButton(basico);
    btnPesquisar->setObjectName(u"btnPesquisar"_s);
    btnPesquisar->setText(u"..."_s);
    btnPesquisar->setToolTip(u"Pesquisar Produto"_s);
    edtProduto = SomenteLeitura(new QLineEdit(basico));
    edtProduto->setObjectName(u"edtProduto"_s);
    edtFabricante = SomenteLeitura(new QLineEdit(basico));
    edtFabricante->setObjectName(u"edtFabricante"_s);
    edtEndereco = new QLineEdit(basico);
    edtEndereco->setObjectName(u"edtEndereco"_s);
    edtEndereco->setMaxLength(20);
    cbbTipoControle = new QComboBox(basico);
    cbbTipoControle->setObjectName(u"cbbTipoControle"_s);
    edtEmbalagem = NovoNumero(u"edtEmbalagem"_s, true);
    edtAltura = NovoNumero(u"edtAltura"_s, true);
    edtLargura = NovoNumero(u"edtLargura"_s, true);
    edtComprimento = NovoNumero(u"edtComprimento"_s, true);
    edtVolume = SomenteLeitura(new QLineEdit(basico));
    edtVolume->setObjectName(u"edtVolume"_s);
    edtPeso = NovoNumero(u"edtPeso"_s, true);
    chkLiquido = new QCheckBox(u"Líquido"_s, basico);
    chkLiquido->setObjectName(u"chkLiquido"_s);
    edtMinimo = NovoNumero(u"edtMinimo"_s, false);
    edtMaximo = NovoNumero(u"edtMaximo"_s, false);
    edtValidadeEntrada = NovoNumero(u"edtValidadeEntrada"_s, false);
    edtValidadeSaida = NovoNumero(u"edtValidadeSaida"_s, false);

    auto rotulo = [basico](const QString& texto) { return new QLabel(texto, basico); };
    grade->addWidget(rotulo(u"Código"_s), 0, 0);
    auto* layCodigo = new QHBoxLayout();
    layCodigo->addWidget(edtCodigo);
    layCodigo->addWidget(btnPesquisar);
    grade->addLayout(layCodigo, 1, 0);
    grade->addWidget(rotulo(u"Produto"_s), 0, 1, 1, 3);
    grade->addWidget(edtProduto, 1, 1, 1, 3);
    grade->addWidget(rotulo(u"Fabricante"_s), 2, 0, 1, 2);
    grade->addWidget(edtFabricante, 3, 0, 1, 2);
    grade->addWidget(rotulo(u"Endereço"_s), 2, 2);
    grade->addWidget(edtEndereco, 3, 2);
    grade->addWidget(rotulo(u"Tipo de Controle"_s), 2, 3);
    grade->addWidget(cbbTipoControle, 3, 3);
    const QList<std::pair<QString, QLineEdit*>> logistica{
        {u"Embalagem"_s, edtEmbalagem},  {u"Altura (cm)"_s, edtAltura},
        {u"Largura (cm)"_s, edtLargura}, {u"Comprimento (cm)"_s, edtComprimento},
        {u"Volume (cm3)"_s, edtVolume},  {u"Peso (g)"_s, edtPeso}};
    for (int i = 0; i < logistica.size(); ++i) {
        grade->addWidget(rotulo(logistica[i].first), 4 + (i / 4) * 2, i % 4);
        grade->addWidget(logistica[i].second, 5 + (i / 4) * 2, i % 4);
    }
    grade->addWidget(chkLiquido, 7, 2);

    auto grupo = [basico](const QString& titulo, const QString& nome,
                          const QList<std::pair<QString, QWidget*>>& itens) {
        auto* g = new QGroupBox(titulo, basico);
        g->setObjectName(nome);
        auto* l = new QGridLayout(g);
        for (int i = 0; i < itens.size(); ++i) {
            l->addWidget(new QLabel(itens[i].first, g), 0, i);
            itens[i].second->setParent(g);
            l->addWidget(itens[i].second, 1, i);
        }
        return g;
    };
    grade->addWidget(grupo(u"Estoque Reposição"_s, u"grpReposicao"_s,
                           {{u"Mínimo"_s, edtMinimo}, {u"Máximo"_s, edtMaximo}}),
                     8, 0, 1, 2);
    grade->addWidget(grupo(u"Validade Mínima (meses)"_s, u"grpValidade"_s,
                           {{u"Entrada"_s, edtValidadeEntrada}, {u"Saída"_s, edtValidadeSaida}}),
                     8, 2, 1, 2);

    auto* grpEstoque = new QGroupBox(u"Estoque"_s, basico);
    grpEstoque->setObjectName(u"grpEstoque"_s);
    auto* layEstoque = new QGridLayout(grpEstoque);
    lblEstResuprimento = new QLabel(grpEstoque);
    lblEstCrossdocking = new QLabel(grpEstoque);
    lblEstTotal = new QLabel(grpEstoque);
    edtEstResuprimento = SomenteLeitura(new QLineEdit(grpEstoque));
    edtEstResuprimento->setObjectName(u"edtEstResuprimento"_s);
    edtEstCrossdocking = SomenteLeitura(new QLineEdit(grpEstoque));
    edtEstCrossdocking->setObjectName(u"edtEstCrossdocking"_s);
    edtEstTotal = SomenteLeitura(new QLineEdit(grpEstoque));
    edtEstTotal->setObjectName(u"edtEstTotal"_s);
    layEstoque->addWidget(lblEstResuprimento, 0, 0);
    layEstoque->addWidget(lblEstCrossdocking, 0, 1);
    layEstoque->addWidget(lblEstTotal, 0, 2);
    layEstoque->addWidget(edtEstResuprimento, 1, 0);
    layEstoque->addWidget(edtEstCrossdocking, 1, 1);
    layEstoque->addWidget(edtEstTotal, 1, 2);
    grade->addWidget(grpEstoque, 9, 0, 1, 4);

    btnEANs = new QPushButton(u"EANs"_s, basico);
    btnEANs->setObjectName(u"btnEANs"_s);
    btnLotes = new QPushButton(u"Lotes"_s, basico);
    btnLotes->setObjectName(u"btnLotes"_s);
    auto* layBotoes = new QHBoxLayout();
    layBotoes->addStretch();
    layBotoes->addWidget(btnEANs);
    layBotoes->addWidget(btnLotes);
    grade->addLayout(layBotoes, 10, 0, 1, 4);
    pgcProduto->addTab(basico, u"Básico"_s);

    // ---- "Endereço"
    auto* endereco = new QWidget(pgcProduto);
    endereco->setObjectName(u"tabEndereco"_s);
    auto* layEndereco = new QVBoxLayout(endereco);
    auto* layTopo = new QHBoxLayout();
    edtCodigoEndereco = SomenteLeitura(new QLineEdit(endereco));
    edtCodigoEndereco->setObjectName(u"edtCodigoEndereco"_s);
    edtProdutoEndereco = SomenteLeitura(new QLineEdit(endereco));
    edtProdutoEndereco->setObjectName(u"edtProdutoEndereco"_s);
    layTopo->addWidget(edtCodigoEndereco);
    layTopo->addWidget(edtProdutoEndereco, 1);
    layEndereco->addLayout(layTopo);
    chkEstoqueNegativo = new QCheckBox(u"Incluir Estoque Negativo na Listagem"_s, endereco);
    chkEstoqueNegativo->setObjectName(u"chkEstoqueNegativo"_s);
    chkEstoqueNegativo->setChecked(true);
    layEndereco->addWidget(chkEstoqueNegativo);
    dbgEnderecos = new TDBGrid(endereco);
    dbgEnderecos->setObjectName(u"dbgEnderecos"_s);
    dbgEnderecos->setDataSet(&cdsEnderecos);
    layEndereco->addWidget(dbgEnderecos, 1);
    pgcProduto->addTab(endereco, u"Endereço"_s);

    dbgEnderecos->setAoDesenhar([this](int linha, int campo, TDBGrid::TCorCelula& cor) {
        const int vencimento = cdsEnderecos.FieldByName(u"DtVencimento"_s).Index();
        cor.Fundo =
            CorDaCelula(cdsEnderecos.FieldDef(campo).Name, cdsEnderecos.Valor(linha, vencimento).toDateTime(),
                        QDateTime::currentDateTime());
        cor.Texto = Qt::black;
        if (cor.Selecionada && cor.Focada) {
            QFont fonte = dbgEnderecos->font();
            fonte.setBold(true);
            cor.Fonte = fonte;
        }
    });

    LigarCampoCodigo(edtCodigo, [this](const QString& codigo) { CarregarProduto(codigo); });
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { Tratar([this] { Pesquisar(); }); });
    for (QLineEdit* medida : {edtAltura, edtLargura, edtComprimento})
        connect(medida, &QLineEdit::textChanged, this, [this] { AtualizarVolume(); });
    connect(edtEndereco, &QLineEdit::editingFinished, this, [this] { Tratar([this] { SairDoEndereco(); }); });
    connect(chkEstoqueNegativo, &QCheckBox::toggled, this, [this] { Tratar([this] { ListarEnderecos(); }); });
    connect(btnEANs, &QPushButton::clicked, this, [this] { Tratar([this] { AbrirEANs(); }); });
    connect(btnLotes, &QPushButton::clicked, this, [this] { Tratar([this] { AbrirLotes(); }); });
}

bool TfrmProdutoCadastrar::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate && edtCodigo->isEnabled())
        edtCodigo->setFocus();
    return TfrmPadrao::event(evento);
}

QColor TfrmProdutoCadastrar::CorDaCelula(const QString& pCampo, const QDateTime& pVencimento,
                                         const QDateTime& pAgora)
{
    if (pCampo == u"Saldo"_s)
        return QColor(53, 255, 53);
    if (pCampo == u"QtReservada"_s)
        return QColor(192, 192, 192);
    if (pVencimento.isValid() && pVencimento <= pAgora)
        return QColor(254, 129, 122);
    if (pVencimento.isValid() && pVencimento <= pAgora.addMonths(6))
        return QColor(255, 255, 168);
    return Qt::white;
}

// ---------------------------------------------------------------- loading

void TfrmProdutoCadastrar::CarregarProduto(const QString& pCodigo)
{
    if (pCodigo.trimmed().isEmpty())
        return;
    Limpar();
    vgProduto = TProduto::PegarCadastro(pCodigo);
    Exibir();
    Habilitar();
    ListarEnderecos();
}

void TfrmProdutoCadastrar::Exibir()
{
    const QSignalBlocker semLimpar(edtCodigo);
    const QString codigo = QString::number(vgProduto->Codigo());
    edtCodigo->setText(codigo);
    edtProduto->setText(vgProduto->Nome());
    edtFabricante->setText(vgProduto->Fabricante().Nome());
    edtCodigoEndereco->setText(codigo);
    edtProdutoEndereco->setText(vgProduto->Nome());
    const TEndereco* endereco = vgProduto->Endereco();
    edtEndereco->setText(endereco ? AplicarMascara(endereco->Endereco(), FMascaraPicking) : QString());
    const int item = cbbTipoControle->findText(vgProduto->Controle().Nome());
    cbbTipoControle->setCurrentIndex(item >= 0 ? item : 0);
    edtEmbalagem->setText(QString::number(vgProduto->Embalagem()));
    edtAltura->setText(QString::number(vgProduto->Altura()));
    edtLargura->setText(QString::number(vgProduto->Largura()));
    edtComprimento->setText(QString::number(vgProduto->Comprimento()));
    edtPeso->setText(QString::number(vgProduto->Peso()));
    chkLiquido->setChecked(vgProduto->Liquido());
    edtMinimo->setText(QString::number(vgProduto->EstoqueMinimo()));
    edtMaximo->setText(QString::number(vgProduto->EstoqueMaximo()));
    edtValidadeEntrada->setText(QString::number(vgProduto->ValidadeMinimaEntrada()));
    edtValidadeSaida->setText(QString::number(vgProduto->ValidadeMinimaSaida()));
    lblEstResuprimento->setText(u"Est. Resuprimento"_s);
    lblEstCrossdocking->setText(u"Est. Crossdocking"_s);
    lblEstTotal->setText(u"Estoque Total"_s);
    edtEstResuprimento->setText(QString::number(vgProduto->QtdEstoque()));
    edtEstCrossdocking->setText(QString::number(vgProduto->QtdCrosDocking()));
    edtEstTotal->setText(QString::number(vgProduto->QtdEstoqueGeral()));
    AtualizarVolume();
}

void TfrmProdutoCadastrar::ListarControles()
{
    FControles = TProdutoControle::ListarControles();
    QList<std::pair<QString, int>> itens;
    for (int i = 0; i < FControles.RecordCount(); ++i)
        if (FControles.AsInteger(i, u"cdProdutoControle"_s) != 4)
            itens.append({FControles.AsString(i, u"nmProdutoControle"_s),
                          FControles.AsInteger(i, u"cdProdutoControle"_s)});
    std::sort(itens.begin(), itens.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    cbbTipoControle->clear();
    for (const auto& [nome, codigo] : itens)
        cbbTipoControle->addItem(nome, codigo);
    cbbTipoControle->setCurrentIndex(cbbTipoControle->count() > 0 ? 0 : -1);
}

void TfrmProdutoCadastrar::ListarEnderecos()
{
    if (!vgProduto) {
        cdsEnderecos.Close();
        return;
    }
    const TDataPacket lista = TProduto::ListarEnderecos(vgProduto->Codigo());
    const QList<std::pair<QString, QString>> colunas{{u"Lote"_s, u"Lote"_s},
                                                     {u"Endereco"_s, u"Endereço"_s},
                                                     {u"Tipo"_s, u"Tipo"_s},
                                                     {u"Quantidade"_s, u"estoque"_s},
                                                     {u"QtReservada"_s, u"Reserva"_s},
                                                     {u"Saldo"_s, u"Saldo"_s},
                                                     {u"DtFabricacao"_s, u"Fabricação"_s},
                                                     {u"DtVencimento"_s, u"Vencimento"_s},
                                                     {u"Entrada"_s, u"Entrada"_s}};
    QList<TFieldDef> campos;
    for (const auto& [nome, titulo] : colunas) {
        TFieldDef campo = lista.Field(lista.IndiceDoCampo(nome));
        campo.DisplayLabel = titulo;
        campos.append(campo);
    }
    TDataPacket linhas(campos);
    linhas.Reserve(lista.RecordCount());
    for (int i = 0; i < lista.RecordCount(); ++i) {
        QVariantList valores;
        for (const auto& coluna : colunas)
            valores.append(lista.Value(i, coluna.first));
        linhas.AppendRow(valores);
    }
    cdsEnderecos.SetData(linhas);
    cdsEnderecos.setFilter(chkEstoqueNegativo->isChecked() ? QString() : u"(Quantidade > 0)"_s);
    cdsEnderecos.setFiltered(!chkEstoqueNegativo->isChecked());
}

void TfrmProdutoCadastrar::AtualizarVolume()
{
    edtVolume->setText(QString::number(TProduto::CalcularVolume(
        edtAltura->text().toInt(), edtLargura->text().toInt(), edtComprimento->text().toInt())));
}

// ---------------------------------------------------------------- the picking address

void TfrmProdutoCadastrar::SairDoEndereco()
{
    if (!edtEndereco->isEnabled() || edtEndereco->text().trimmed().isEmpty())
        return;
    const QString digitos = RemoverCaracteres(edtEndereco->text());
    const QString mascarado = AplicarMascara(digitos, FMascaraPicking);
    const TDataPacket produtos = TProduto::Pesquisar(QString(), QString(), digitos);
    if (!produtos.IsEmpty() && produtos.AsString(0, u"cdProduto"_s) != edtCodigo->text().trimmed()) {
        const QString mensagem = u"O endereço informado("_s + mascarado +
                                 u") já está vinculado a outro produto!"_s + u"\r\n\r\nCódigo: "_s +
                                 produtos.AsString(0, u"cdProduto"_s) + u"\r\nProduto: "_s +
                                 produtos.AsString(0, u"nmProduto"_s);
        edtEndereco->clear();
        edtEndereco->setFocus();
        TDialogo::Mensagem(mensagem, TituloDaAplicacao(), TIcone::Aviso, mbOK);
        return;
    }
    const std::unique_ptr<TEndereco> endereco = TEndereco::PegarEndereco(0, digitos);
    if (endereco->Status()) {
        edtEndereco->clear();
        throw Exception(u"Endereço("_s + mascarado + u") bloqueado. Não permite uso!"_s);
    }
    if (TEndereco::IsEnderecoControleSNGPC(digitos)) {
        const int lote = cbbTipoControle->findText(ControleLote);
        if (lote >= 0)
            cbbTipoControle->setCurrentIndex(lote);
    }
}

// ---------------------------------------------------------------- bar codes and lots

void TfrmProdutoCadastrar::AbrirEANs()
{
    if (vgProduto)
        AbrirJanelaDoProduto(FJanelaEAN, vgProduto->Codigo());
}

void TfrmProdutoCadastrar::AbrirLotes()
{
    if (vgProduto)
        AbrirJanelaDoProduto(FJanelaLote, vgProduto->Codigo());
}

// ---------------------------------------------------------------- modes

void TfrmProdutoCadastrar::Desabilitar()
{
    TfrmPadrao::Desabilitar();
    edtCodigo->setEnabled(true);
    btnPesquisar->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             edtEndereco, cbbTipoControle, edtEmbalagem, edtAltura, edtLargura, edtComprimento, edtPeso,
             chkLiquido, edtMinimo, edtMaximo, edtValidadeEntrada, edtValidadeSaida, btnEANs, btnLotes,
             chkEstoqueNegativo, dbgEnderecos})
        w->setEnabled(false);
    HabilitarAtalhos({aPesquisar});
    pgcProduto->setCurrentIndex(0);
    if (isActiveWindow())
        edtCodigo->setFocus();
}

void TfrmProdutoCadastrar::Habilitar()
{
    TfrmPadrao::Habilitar();
    edtCodigo->setEnabled(false);
    btnPesquisar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{
             edtEndereco, cbbTipoControle, edtEmbalagem, edtAltura, edtLargura, edtComprimento, edtPeso,
             chkLiquido, edtMinimo, edtMaximo, edtValidadeEntrada, edtValidadeSaida, btnEANs, btnLotes,
             chkEstoqueNegativo, dbgEnderecos})
        w->setEnabled(true);
    HabilitarAtalhos({aSalvar, aCancelar});
    edtEndereco->setFocus();
}

void TfrmProdutoCadastrar::Limpar()
{
    ListarControles();
    const QSignalBlocker semLimpar(edtCodigo);
    if (!edtCodigo->isEnabled())
        edtCodigo->clear();
    for (QLineEdit* campo :
         {edtProduto, edtFabricante, edtEndereco, edtEmbalagem, edtAltura, edtLargura, edtComprimento,
          edtVolume, edtPeso, edtMinimo, edtMaximo, edtValidadeEntrada, edtValidadeSaida, edtEstResuprimento,
          edtEstCrossdocking, edtEstTotal, edtCodigoEndereco, edtProdutoEndereco})
        campo->clear();
    chkLiquido->setChecked(false);
    cdsEnderecos.Close();
    pgcProduto->setCurrentIndex(0);
    vgProduto.reset();
}

void TfrmProdutoCadastrar::LimparVariaveis()
{
    vgProduto.reset();
    TfrmPadrao::LimparVariaveis();
}

void TfrmProdutoCadastrar::Pesquisar()
{
    const qint64 codigo = TfrmProdutoPesquisar::Escolher(this);
    if (codigo == 0)
        return;
    CarregarProduto(QString::number(codigo));
}

// ---------------------------------------------------------------- save

void TfrmProdutoCadastrar::SalvarRegistro()
{
    if (!vgProduto)
        Abort();
    const auto recusar = [this](QWidget* campo, const QString& mensagem) {
        campo->setFocus();
        LogException(mensagem);
    };
    // Pasted text reaches the numeric fields too: each is read whole here.
    const auto inteiro = [&recusar](QLineEdit* campo, const QString& mensagem) {
        bool ok = false;
        const int valor = campo->text().trimmed().toInt(&ok);
        if (!ok)
            recusar(campo, mensagem);
        return valor;
    };

    const QString endereco = RemoverCaracteresEspeciais(edtEndereco->text());
    if (!endereco.isEmpty()) {
        const TDataPacket achados = TEndereco::Pesquisar(edtEndereco->text());
        if (achados.IsEmpty())
            recusar(edtEndereco, u"Endereço não encontrado!"_s);
        vgProduto->setEndereco(TEndereco::PegarEndereco(achados.AsInteger(0, u"cdEndereco"_s)));
    } else {
        vgProduto->setEndereco(nullptr);
    }
    const QString digitos = RemoverCaracteres(edtEndereco->text());
    if (!digitos.isEmpty() && TEndereco::IsEnderecoControleSNGPC(digitos) &&
        cbbTipoControle->currentText() != ControleLote)
        recusar(cbbTipoControle, MensagemSNGPC);

    int controle = -1;
    for (int i = 0; i < FControles.RecordCount(); ++i)
        if (FControles.AsString(i, u"nmProdutoControle"_s) == cbbTipoControle->currentText())
            controle = FControles.AsInteger(i, u"cdProdutoControle"_s);
    if (controle < 0 || cbbTipoControle->currentText().isEmpty())
        recusar(cbbTipoControle, u"Tipo de Controle inválido!"_s);
    vgProduto->Controle().setCodigo(controle);
    vgProduto->Controle().setNome(cbbTipoControle->currentText());

    vgProduto->setEmbalagem(inteiro(edtEmbalagem, u"Quantidade da Embalagem inválida!"_s));
    vgProduto->setAltura(inteiro(edtAltura, u"Altura do Produto inválida!"_s));
    vgProduto->setLargura(inteiro(edtLargura, u"Largura do Produto inválida!"_s));
    vgProduto->setComprimento(inteiro(edtComprimento, u"Comprimento do Produto inválido!"_s));
    vgProduto->setPeso(inteiro(edtPeso, u"Peso do Produto inválido!"_s));
    vgProduto->setLiquido(chkLiquido->isChecked());
    vgProduto->setEstoqueMinimo(inteiro(edtMinimo, u"Estoque de Reposição Mínimo inválido!"_s));
    vgProduto->setEstoqueMaximo(inteiro(edtMaximo, u"Estoque de Reposição Máximo inválido!"_s));
    vgProduto->setValidadeMinimaEntrada(edtValidadeEntrada->text().trimmed().toInt());
    vgProduto->setValidadeMinimaSaida(edtValidadeSaida->text().trimmed().toInt());

    vgProduto->Salvar(*vgHistorico);
    Limpar();
    pgcProduto->setCurrentIndex(0);
    pgcProduto->setFocus();
}
