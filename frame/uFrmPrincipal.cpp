/*
 * Builds and runs the program's main window: a multi-document area with a logo, a toolbar, a
 * status bar and a menu made from a static table. The constructor puts the parts together; the
 * first show event then queues the login, which sets the current user. The user and the printer
 * are owned here and lent to the work windows as plain pointers, so those windows must be closed
 * before either is released. A click on a table item goes through the registry to an action or a
 * window factory. Leaving sets a finished flag and emits a signal.
 */
#include "frame/uFrmPrincipal.h"
#include "ui_uFrmPrincipal.h"

#include "frame/core/uDialogo.h"
#include "frame/core/uException.h"
#include "frame/core/uPastas.h"
#include "frame/report/uTProjetoRelatorio.h"
#include "frame/uAplicacao.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFrmLogin.h"
#include "frame/uFrmNotasVersao.h"
#include "frame/uFrmPadrao.h"
#include "frame/uFrmRelBase.h"
#include "frame/uFrmSobre.h"
#include "frame/uFrmUsuarioAlterarSenha.h"
#include "frame/uFuncoes.h"
#include "frame/uFuncoesTela.h"
#include "frame/uLoggerSingleton.h"
#include "frame/uProtocoloBarra.h"
#include "frame/uRegistro.h"
#include "frame/uTBancoDados.h"
#include "frame/uTConfiguracaoEstacao.h"
#include "frame/uTImpressora.h"
#include "frame/uTUsuario.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;

// One item of the Cadastros, Relatórios and Configurar menus.
struct TfrmPrincipal::TItem
{
    // The last piece is the item's own caption and the pieces before it are submenus, so
    // "Cadastros|Produto|EAN" puts EAN in Produto, inside Cadastros.
    const char16_t* Caminho; // the captions from the menu bar down, separated by '|'
    const char* Nome;        // the item's object name
    // Also the key for every registry lookup: it decides at start whether the item is enabled, and
    // at the click what is run.
    const char* Classe;      // the window it opens; empty: no handler
    bool TestarDireito;      // ValidarAcesso before showing (the window's own right)
    // A hidden item is still created, so ItemDoMenu can find it; only its visibility is off.
    bool Oculto = false;
    // Matched by object name among the window's children; a name that is not found leaves the
    // focus alone.
    const char* Foco = nullptr; // the field that takes the focus when the window shows
    bool Logar = false;         // a failure is also written to the log
};

namespace {

// Submenus that are never visible.
const char16_t* const SubmenusOcultos[] = {u"Relatórios|Reservas"};

// The frame's colour (5905985: red 65, green 30, blue 90).
const QColor CorDoFundo(65, 30, 90);

// The program's icon: the logo's three boxes on the frame's colour.
QIcon IconeDoPrograma()
{
    QPixmap imagem(64, 64);
    // A new pixmap has undefined content, so it is cleared first; the four corners outside the
    // rounded square stay transparent.
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(CorDoFundo);
    p.drawRoundedRect(QRectF(0, 0, 64, 64), 10, 10);
    p.setPen(QPen(Qt::white, 3));
    // Alpha 60 of 255 lets the frame's colour show through the white, at roughly a quarter
    // strength.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(QRectF(8, 33, 22, 22), 3, 3);
    p.drawRoundedRect(QRectF(34, 33, 22, 22), 3, 3);
    // The upper box is centred over the lower two: its middle is 21 + 11 = 32, half of 64, and the
    // gap between the others runs from 30 to 34.
    p.drawRoundedRect(QRectF(21, 8, 22, 22), 3, 3);
    return QIcon(imagem);
}

// A toolbar picture: greyed while idle or disabled, in colour under the pointer.
QIcon IconeDaBarra(const QString& arquivo)
{
    // Takes a bare file name and looks it up in the resources built into the program, not on disk.
    return IconeAcinzentado(QImage(u":/frame/resources/barra/"_s + arquivo));
}

// clang-format off
const TfrmPrincipal::TItem Itens[] = {
    // Cadastros: every item but Clientes tests the window's right.
    {u"Cadastros|Cross Docking|Estação", "mnEstacaoCadastrar", "TfrmEstacaoCadastrar", true},
    {u"Cadastros|Cross Docking|Estação x Clientes", "mnEstacaoClienteCadastrar", "TfrmEstacaoClienteCadastrar", true},
    {u"Cadastros|Endereçamento|Dados Logístico para Endereço", "mnEnderecoLogistico", "TFrmEnderecoLogistico", true, true},
    {u"Cadastros|Endereçamento|Endereço", "mnEnderecoCadastrar", "TFrmEnderecoCadastrar", true},
    {u"Cadastros|Endereçamento|Rua", "mnRuaPickingCadastrar", "TFrmRuaPickingCadastrar", true},
    {u"Cadastros|Endereçamento|Ruas de Picking(Quebra Volume)", "mnEstacaoRuaPicking", "TFrmEstacaoRuaPicking", true},
    {u"Cadastros|Endereçamento|Setor", "mnEnderecoSetorCadastrar", "TFrmEnderecoSetorCadastrar", true},
    {u"Cadastros|Endereçamento|Tipo Endereço", "mnEnderecoTipoCadastrar", "TFrmEnderecoTipoCadastrar", true},
    {u"Cadastros|Entrada|Fornecedor", "mnFornecedorCadastrar", "TfrmFornecedorCadastrar", true},
    {u"Cadastros|Entrada|Motivo de Devolução", "mnDevolucaoMotivoCadastrar", "TfrmDevolucaoMotivoCadastrar", true},
    {u"Cadastros|Entrada|Tipo de Entrada", "mnEntradaTipoCadastrar", "TfrmEntradaTipoCadastrar", true},
    {u"Cadastros|Equipamento Transitável", "mnEquiptoTransitavel", "TFrmEquiptoTransitavel", true},
    {u"Cadastros|Expedição|Caixa|Motivo de Retirada", "mnCaixaMotivoRetiradaCadastrar", "TfrmCaixaMotivoRetiradaCadastrar", true},
    {u"Cadastros|Expedição|Caixa|Tipo de Caixa", "mnCaixaTipoCadastrar", "TfrmCaixaTipoCadastrar", true},
    {u"Cadastros|Expedição|Rota", "mnRotaCadastrar", "TfrmRotaCadastrar", true},
    {u"Cadastros|Expedição|Transportadora|Caminhão", "mnCaminhaoCadastrar", "TfrmCaminhaoCadastrar", true},
    {u"Cadastros|Expedição|Transportadora|Motorista", "mnMotoristaCadastrar", "TfrmMotoristaCadastrar", true},
    {u"Cadastros|Expedição|Transportadora|Transportadora", "mnTransportadoraCadastrar", "TfrmTransportadoraCadastrar", true},
    {u"Cadastros|Parâmetro", "mnParametrosCadastrar", "TfrmParametrosCadastrar", true},
    {u"Cadastros|Produto|EAN", "mnProdutoCadastrarEAN", "TfrmProdutoCadastrarEAN", true},
    {u"Cadastros|Produto|Lote", "mnProdutoCadastrarLote", "TfrmProdutoCadastrarLote", true},
    {u"Cadastros|Produto|Produto", "mnProdutoCadastrar", "TfrmProdutoCadastrar", true, false, "edtCodigo"},
    {u"Cadastros|Saída|Clientes", "mnCliente", "TFrmCliente", false},
    {u"Cadastros|Saída|Exceção de Erro da Separação", "mnErroExcecaoCadastrar", "TfrmErroExcecaoCadastrar", true},
    {u"Cadastros|Segregado|Motivo de Segregação", "mnSegregadoMotivoCadastrar", "TfrmSegregadoMotivoCadastrar", true},
    {u"Cadastros|Usuário|Perfil", "mnUsuarioPerfilCadastrar", "TfrmUsuarioPerfilCadastrar", true},
    {u"Cadastros|Usuário|Usuário", "mnUsuarioCadastrar", "TfrmUsuarioCadastrar", true},

    // Relatórios: no right test.
    {u"Relatórios|Acomp. Reposição", "mnConferenciaReposicaoPesquisar", "TfrmConferenciaReposicaoPesquisar", false},
    {u"Relatórios|Análise de Movimentação Entrada e Saída", "mnAnaliseMovimentacaoEntrSaida", "TFrmAnaliseMovimentacaoEntrSaida", false},
    {u"Relatórios|Endereços|Analise de Uso de Picking", "mnRelatorioAnaliseUsoPicking", "TfrmRelatorioAnaliseUsoPicking", false},
    {u"Relatórios|Endereços|Ocupação Endereçamento Picking", "mnRelatorioEnderecamentoPicking", "TfrmRelatorioEnderecamentoPicking", false},
    {u"Relatórios|Endereços|Demonstrativo de Estoque por Endereço", "mnRelatorioEnderecoOcupacao", "TFrmrelatorioEnderecoOcupacao", false},
    {u"Relatórios|Endereços|Endereçamento Geral", "mnRelatorioEnderecoGeral", "TfrmRelatorioEnderecoGeral", false},
    {u"Relatórios|Entrada|Acompanhar Conferência", "mnRelatorioAcompanhamentoConferenciaEntrada", "TfrmRelatorioAcompanhamentoConferenciaEntrada", false},
    {u"Relatórios|Entrada|Divergência de Lote", "mnRelatorioEntradaLotesDivergentes", "TfrmRelatorioEntradaLotesDivergentes", false},
    {u"Relatórios|Entrada|Eficiência", "mnRelatorioEficienciaEntrada", "TfrmRelatorioEficienciaEntrada", false},
    {u"Relatórios|Entrada|Por Produto", "mnRelatorioEntradaPorProduto", "TfrmRelatorioEntradaPorProduto", false},
    {u"Relatórios|Entrada|Produtividade|Geral", "mnRelatorioProdutividadeEntradaGeral", "TfrmRelatorioProdutividadeEntradaGeral", false},
    {u"Relatórios|Entrada|Produtividade|Individual", "mnRelatorioProdutividadeEntradaIndividual", "TfrmRelatorioProdutividadeEntradaIndividual", false},
    {u"Relatórios|Entrada|Validade Mínima", "mnRelatorioEntradaValidadeMinima", "TfrmRelatorioEntradaValidadeMinima", false},
    {u"Relatórios|Estoques|Área de Espera", "mnRelatorioEstoqueEspera", "TfrmRelatorioEstoqueEspera", false},
    {u"Relatórios|Estoques|Cross Docking", "mnRelatorioEstoqueCrossDocking", "TfrmRelatorioEstoqueCrossDocking", false},
    {u"Relatórios|Estoques|Expedição", "mnRelatorioEstoqueExpedicao", "TfrmRelatorioEstoqueExpedicao", false},
    {u"Relatórios|Estoques|Geral|Exportar para ERP", "mnRelEstoqueExportarERP", "TFrmRelEstoqueExportarERP", false},
    {u"Relatórios|Estoques|Geral|Por Lote", "mnRelatorioEstoqueGeralLote", "TfrmRelatorioEstoqueGeralLote", false},
    {u"Relatórios|Estoques|Geral|Por Produto", "mnRelatorioEstoqueGeralProduto", "TfrmRelatorioEstoqueGeralProduto", false},
    {u"Relatórios|Estoques|Geral|Produtos Sem Endereço Armazenagem", "mnQprEstoqueProdutoSemEndereco", "TFrmQprEstoqueProdutoSemEndereco", false},
    {u"Relatórios|Estoques|Produção", "mnRelatorioEstoqueProducao", "TfrmRelatorioEstoqueProducao", false},
    {u"Relatórios|Estoques|Reservas", "mnRelatorioEstoqueReservas", "TfrmRelatorioEstoqueReservas", false},
    {u"Relatórios|Estoques|Segregado", "mnRelatorioEstoqueSegregado", "TfrmRelatorioEstoqueSegregado", false},
    {u"Relatórios|Expedição|Acompanhar Carregamento", "mnRelatorioAcompanhamentoCarregamento", "TfrmRelatorioAcompanhamentoCarregamento", false},
    {u"Relatórios|Expedição|Caixas|Status", "mnRelatorioCaixaStatus", "TfrmRelatorioCaixaStatus", false},
    {u"Relatórios|Expedição|Caixas|Rastreamento - Status", "mnQrpCaixaStatus", "TFrmQrpCaixaStatus", false},
    {u"Relatórios|Expedição|Cargas|Status", "mnRelatorioCargaStatus", "TfrmRelatorioCargaStatus", false},
    {u"Relatórios|Expedição|Produtividade", "mnRelatorioProdutividadeExpedicao", "TfrmRelatorioProdutividadeExpedicao", false},
    {u"Relatórios|Histórico", "mnHistorico", "TfrmHistorico", false},
    {u"Relatórios|Produto|Cadastro", "mnRelatorioProdutoCadastro", "TfrmRelatorioProdutoCadastro", false},
    {u"Relatórios|Produto|Dados Logísticos", "mnRelProdDadosLogisticos", "TFrmRelProdDadosLogisticos", false},
    {u"Relatórios|Produto|Listar Ean´s", "mnRelListarEan", "TFrmRelListarEan", false},
    {u"Relatórios|Produto|Sem Movimentação CD", "mnRelatorioProdutoSemMovimentacao", "TfrmRelatorioProdutoSemMovimentacao", false},
    {u"Relatórios|Produto|A Vencer", "mnRelatorioVincendos", "TfrmRelatorioVincendos", false},
    {u"Relatórios|Reservas|Histórico", "mnRelatorioHistoricoReservas", "TfrmRelatorioHistoricoReservas", false, true},
    {u"Relatórios|Saída|Acompanhar Conferência", "mnRelatorioAcompanhamentoConferenciaSaida", "TfrmRelatorioAcompanhamentoConferenciaSaida", false},
    {u"Relatórios|Saída|Análise de Atendimento", "mnRelatorioSaidasMovimentacao", "TFrmRelatorioSaidasMovimentacao", false},
    {u"Relatórios|Saída|Análise por Cliente", "mnRelAnalisePorCliente", "TFrmRelAnalisePorCliente", false},
    {u"Relatórios|Saída|Indicadores|Eficiência", "mnRelatorioEficienciaSeparacao", "TfrmRelatorioEficienciaSeparacao", false},
    {u"Relatórios|Saída|Indicadores|Erros da Conferência", "mnRelatorioErrosConferencia", "TfrmRelatorioErrosConferencia", false},
    {u"Relatórios|Saída|Indicadores|Erros da Separação", "mnRelatorioErrosSeparacao", "TfrmRelatorioErrosSeparacao", false},
    {u"Relatórios|Saída|Indicadores|Faltas", "mnRelatorioFaltasSaida", "TfrmRelatorioFaltasSaida", false},
    {u"Relatórios|Saída|Indicadores|Produtividade|Conferência", "mnRelatorioProdutividadeConferenciaSaida", "TfrmRelatorioProdutividadeConferenciaSaida", false},
    {u"Relatórios|Saída|Indicadores|Produtividade|Separação", "mnRelatorioProdutividadeSeparacao", "TfrmRelatorioProdutividadeSeparacao", false},
    {u"Relatórios|Saída|Indicadores|Reconferência", "mnRelatorioSaidaReconferencia", "TfrmRelatorioSaidaReconferencia", false},
    {u"Relatórios|Saída|Por Produto", "mnRelatorioSaidaPorProduto", "TfrmRelatorioSaidaPorProduto", false},
    {u"Relatórios|Saída|Saída", "mnRelatorioSaida", "TfrmRelatorioSaida", false},
    {u"Relatórios|Saída|Status dos Volumes", "mnRelatorioSaidaVolumeStatus", "TfrmRelatorioSaidaVolumeStatus", false},
    {u"Relatórios|Saída|Status das Saidas", "mnRelatorioSaidaStatus", "TfrmRelatorioSaidaStatus", false},
    {u"Relatórios|Saída|Volumes", "mnRelatorioSaidaVolume", "TfrmRelatorioSaidaVolume", false},
    {u"Relatórios|Usuários - Funções", "mnRelatorioUsuarioFuncao", "TFrmRelatorioUsuarioFuncao", false},
    {u"Relatórios|Reservas|Reservas", "mnReservasReservas", "", false, true},

    // Configurar.
    {u"Configurar|Estação", "Estao1", "TfrmConfigurarEstacao", true, false, nullptr, true},
};
// clang-format on

} // namespace

// The order of the steps matters: FArea serves the logo and FBarra, FBarra supplies the toolbar's
// actions, and the status panels must exist before DefinirUsuario writes to them. No user is set
// here; that waits for the first show.
TfrmPrincipal::TfrmPrincipal(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmPrincipal>())
{
    ui->setupUi(this);
    setWindowTitle(TituloDaAplicacao());
    FArea = ui->mdiArea;
    // The frame keeps its own colours, not the application style.
    FArea->setStyleSheet(u"QMdiArea { background-color: rgb(65, 30, 90); }"_s);
    FArea->setBackground(CorDoFundo);
    PrepararArea(FArea);
    // The logo is a child of the viewport, where the sub-windows also live, so lowering it keeps
    // it behind them.
    ImgLogo = new QLabel(FArea->viewport());
    ImgLogo->setObjectName(u"ImgLogo"_s);
    ImgLogo->setPixmap(TfrmSobre::Logotipo(120));
    QApplication::setWindowIcon(IconeDoPrograma());
    // Gives the label the size of its picture; CentralizarLogo relies on that size.
    ImgLogo->adjustSize();
    ImgLogo->lower();
    // Clicks on the logo reach the area beneath it as if the logo were not there.
    ImgLogo->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The viewport can change size while the frame does not, for example when scroll bars appear,
    // so its own resize events are watched too.
    FArea->viewport()->installEventFilter(this);

    // Must exist before MontarBarra, which takes the shared actions from it.
    FBarra = new TProtocoloBarra(FArea, this);
    FBarra->InstalarEm(this);
    MontarBarra();
    MontarMenu();
    MontarBarraDeStatus();

    auto* ajuda = new QAction(this);
    ajuda->setObjectName(u"actAjuda"_s);
    ajuda->setShortcut(QKeySequence(Qt::Key_F1));
    ajuda->setShortcutContext(Qt::WindowShortcut);
    connect(ajuda, &QAction::triggered, this, &TfrmPrincipal::AbrirAjuda);
    // The action is in no menu or toolbar; adding it to the window is what makes F1 work.
    addAction(ajuda);

    vgNomeComputador = NomeDoComputador();
    // AbrirAjuda appends a file name straight to this text, so it has to end with a separator.
    vgPath = PastaDoPrograma();
    LocalizarRelatorios();
    ConfigurarImpressora();

    // A log that stops being written is shown once, from the event loop (the failing line
    // may come from any thread, in the middle of any work).
    TLoggerSingleton::DefinirAvisoDeFalha([janela = QPointer<TfrmPrincipal>(this)](const QString& texto) {
        // Nothing is posted once the window is gone. Otherwise the call is queued and runs in the
        // window's own thread, where a message box may be shown.
        if (janela)
            QMetaObject::invokeMethod(
                janela.data(),
                [janela, texto] {
                    // Tested again because the window may have been destroyed between the posting
                    // and the running of the call.
                    if (janela)
                        janela->AvisarFalhaDoLog(texto);
                },
                Qt::QueuedConnection);
    });
}

TfrmPrincipal::~TfrmPrincipal()
{
    // The callback goes first, so that a log failure during the teardown posts no more warnings to
    // this window.
    TLoggerSingleton::DefinirAvisoDeFalha({});
    // The work windows go first: they point to the user and the printer.
    const auto molduras = FArea->subWindowList();
    // The loop runs over a copy of the list, because deleting a frame takes it out of the area.
    for (QMdiSubWindow* moldura : molduras)
        delete moldura;
    // Usually closeEvent or a refused login has already done this; a second run finds null
    // pointers and changes nothing. The user panel it writes to is still alive, since child
    // widgets are destroyed after this body.
    LimparVariaveis();
}

// ---------------------------------------------------------------- launch and creation

bool TfrmPrincipal::ArgumentoValido(const QStringList& argumentos)
{
    // Item 0 is the program itself, so the switch must be exactly the first real argument:
    // program, "-ruvo" passes; program alone, or program, "x", "-ruvo", does not. The comparison
    // is case-sensitive.
    return argumentos.size() > 1 && argumentos.at(1) == u"-ruvo"_s;
}

bool TfrmPrincipal::VerificarArgumento(const QStringList& argumentos)
{
    if (ArgumentoValido(argumentos))
        return true;
    // Only tells the user; acting on the false result is left to the caller.
    TDialogo::Mensagem(
        u"Operação não permitida!\rEste aplicativo deve ser executado através do atualizador da Zafo."_s,
        TituloDaAplicacao(), TIcone::Erro);
    return false;
}

void TfrmPrincipal::LocalizarRelatorios()
{
    // An empty path means not found. The user is told, but the window goes on opening.
    FArquivoRelatorios = TProjetoRelatorio::Localizar();
    if (FArquivoRelatorios.isEmpty())
        TDialogo::Mensagem(u"Não foi possível encontrar o arquivo de relatórios RuvoWMS.rav"_s, u"Erro"_s,
                           TIcone::Erro);
}

void TfrmPrincipal::ConfigurarImpressora()
{
    try {
        // When this raises, the assignment does not take place and vgImpressora stays null at
        // start-up, so a raised error and a null result both end in the default printer below.
        vgImpressora = TConfiguracaoEstacao().CriarImpressora();
    } catch (const Exception& e) {
        LogWarn(u"[TfrmPrincipal] "_s + e.Message());
    }
    // Without a printer object the settings window, the only way to repair the file,
    // could not work: an unreadable file leaves the default printer instead.
    if (!vgImpressora)
        vgImpressora = std::make_unique<TImpressora>();
    // The work windows' base class gets a borrowed pointer; vgImpressora stays the owner, and
    // LimparVariaveis must take the pointer back before the object is destroyed.
    TfrmPadrao::DefinirImpressora(vgImpressora.get());
}

void TfrmPrincipal::MontarBarra()
{
    QToolBar* barra = ui->Panel1;
    barra->setStyleSheet(u"QToolBar#Panel1 { background-color: white; border: none; }"_s
                         u"QToolBar#Panel1 QToolButton { padding: 2px; }"_s);
    barra->setFixedHeight(50);
    // Suppresses the right-click menu through which a main window lets the user hide its toolbars.
    barra->setContextMenuPolicy(Qt::PreventContextMenu);

    const struct
    {
        TAtalhos atalho;
        const char* botao;
        const char16_t* dica;
        const char* figura;
    } acoes[] = {
        {aNovo, "BtnNovo", u"Novo", "novo.png"},
        {aSalvar, "BtnSalvar", u"Salvar", "salvar.png"},
        {aCancelar, "BtnCancelar", u"Cancelar", "cancelar.png"},
        {aExcluir, "BtnExcluir", u"Excluir", "excluir.png"},
        {aPesquisar, "BtnPesquisar", u"Pesquisar", "pesquisar.png"},
        {aImprimir, "BtnImprimir", u"Imprimir", "imprimir.png"},
        {aExportar, "BtnExportar", u"Exportar", "exportar.png"},
    };
    for (const auto& a : acoes) {
        // These actions belong to the shared bar object. The loop only gives them a picture, a
        // hint and a button; unlike the second group below, it connects no handler.
        QAction* acao = FBarra->Acao(a.atalho);
        acao->setIcon(IconeDaBarra(QString::fromLatin1(a.figura)));
        acao->setToolTip(QString::fromUtf16(a.dica));
        barra->addAction(acao);
        // The toolbar creates the button when the action is added, so the button can be asked for
        // only after addAction.
        barra->widgetForAction(acao)->setObjectName(QString::fromLatin1(a.botao));
        if (a.atalho == aSalvar) {
            // The second Save button follows Save's state but is never shown.
            QAction* oculta = FBarra->AcaoSalvarOculta();
            // Copies the icon set on Save a few lines above, so this has to follow that call.
            oculta->setIcon(acao->icon());
            BtnAuthSNGPC = new QToolButton(barra);
            BtnAuthSNGPC->setObjectName(u"BtnAuthSNGPC"_s);
            BtnAuthSNGPC->setDefaultAction(oculta);
            BtnAuthSNGPC->hide();
        }
    }
    barra->addSeparator();

    const struct
    {
        const char* nome;
        const char16_t* dica;
        const char* figura;
        // Handlers without parameters: connect drops the checked flag that triggered carries.
        void (TfrmPrincipal::*metodo)();
    } proprios[] = {
        {"BtnLogin", u"LogOn", "logon.png", &TfrmPrincipal::AlterarUsurio1Click},
        {"BtnContato", u"Contato Ruvo", "contato.png", &TfrmPrincipal::BtnContatoClick},
        {"BtnSair", u"Fechar", "fechar.png", &TfrmPrincipal::Sair2Click},
    };
    for (const auto& p : proprios) {
        auto* acao =
            new QAction(IconeDaBarra(QString::fromLatin1(p.figura)), QString::fromUtf16(p.dica), this);
        acao->setToolTip(QString::fromUtf16(p.dica));
        connect(acao, &QAction::triggered, this, p.metodo);
        barra->addAction(acao);
        QWidget* botao = barra->widgetForAction(acao);
        botao->setObjectName(QString::fromLatin1(p.nome));
        botao->setFocusPolicy(Qt::NoFocus);
    }
    // Covers the buttons of the first group as well. A click on the bar then leaves the focus in
    // the field being edited.
    for (QToolButton* botao : barra->findChildren<QToolButton*>())
        botao->setFocusPolicy(Qt::NoFocus);
}

void TfrmPrincipal::MontarMenu()
{
    // Both menu bars and menus are widgets that hold actions, so the code below can treat the bar
    // as just another parent.
    QMenuBar* barra = ui->mmPrincipal;
    // The submenu of that caption under the parent, created at its first item.
    auto submenu = [](QWidget* pai, const QString& titulo) -> QMenu* {
        const auto acoes = pai->actions();
        // Only an action that owns a menu counts, so a plain item with the same caption is never
        // taken for the submenu.
        for (QAction* a : acoes)
            if (a->menu() && a->text() == titulo)
                return a->menu();
        auto* menu = new QMenu(titulo, pai);
        menu->setObjectName(u"mn"_s + titulo);
        pai->addAction(menu->menuAction());
        return menu;
    };
    // Creating the four top menus before reading the table fixes their order on the bar, whatever
    // the order of the rows; the loop then finds them by caption instead of creating them.
    QMenu* cadastros = submenu(barra, u"Cadastros"_s);
    submenu(barra, u"Relatórios"_s);
    submenu(barra, u"Configurar"_s);
    QMenu* sair = submenu(barra, u"Sair"_s);
    Q_UNUSED(cadastros);

    for (const TItem& item : Itens) {
        // "Cadastros|Produto|EAN" gives three pieces. The loop runs for 0 and 1, stepping into
        // Cadastros and then Produto, and the last piece becomes the caption of the action.
        const QStringList caminho = QString::fromUtf16(item.Caminho).split(u'|');
        QWidget* pai = barra;
        for (qsizetype i = 0; i + 1 < caminho.size(); ++i)
            pai = submenu(pai, caminho.at(i));
        auto* acao = new QAction(caminho.last(), pai);
        acao->setObjectName(QString::fromLatin1(item.Nome));
        acao->setVisible(!item.Oculto);
        const QString classe = QString::fromLatin1(item.Classe);
        // The class of the window the item opens; enabled when a subsystem registered it.
        acao->setData(classe);
        // Asked only once, here, so a window class must be registered before this frame is
        // constructed; one registered later stays disabled in the menu.
        acao->setEnabled(TRegistro::Disponivel(classe));
        // The handler keeps a reference to the table row, which is valid because the table is
        // static and lives as long as the program.
        if (!classe.isEmpty())
            connect(acao, &QAction::triggered, this, [this, &item] { AbrirItem(item); });
        pai->addAction(acao);
    }
    // Runs after the table loop because the submenus are created there. Hiding the submenu's own
    // action hides the whole branch.
    for (const char16_t* oculto : SubmenusOcultos) {
        const QStringList caminho = QString::fromUtf16(oculto).split(u'|');
        if (QAction* a = ItemDoMenu(caminho))
            a->setVisible(false);
    }

    const struct
    {
        const char* nome;
        const char16_t* titulo;
        void (TfrmPrincipal::*metodo)();
    } itensSair[] = {
        {"AlterarSenha1", u"Alterar Senha", &TfrmPrincipal::AlterarSenha1Click},
        {"AlterarUsurio1", u"Alterar Usuário", &TfrmPrincipal::AlterarUsurio1Click},
        {"Sair2", u"Sair", &TfrmPrincipal::Sair2Click},
        {nullptr, nullptr, nullptr},
        {"MnSairNotaVersao", u"Notas da Versão", &TfrmPrincipal::MnSairNotaVersaoClick},
        {"Sobre1", u"Sobre", &TfrmPrincipal::Sobre1Click},
    };
    for (const auto& s : itensSair) {
        // A row with a null name stands for a separator line.
        if (!s.nome) {
            sair->addSeparator();
            continue;
        }
        QAction* acao = sair->addAction(QString::fromUtf16(s.titulo));
        acao->setObjectName(QString::fromLatin1(s.nome));
        connect(acao, &QAction::triggered, this, s.metodo);
    }
}

void TfrmPrincipal::MontarBarraDeStatus()
{
    const int larguras[4] = {150, 400, 300, 120};
    for (int i = 0; i < 4; ++i) {
        auto* painel = new QLabel(ui->sbrPrincipal);
        painel->setObjectName(u"pnlStatus"_s + QString::number(i));
        painel->setFrameShape(QFrame::Panel);
        painel->setFrameShadow(QFrame::Sunken);
        // Panel 2 (the user) takes the width that the other three leave.
        if (i == 2) {
            // With this policy the label's text is ignored when the layout works out its width, so
            // a long user name cannot force the window wider.
            painel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else {
            painel->setFixedWidth(larguras[i]);
        }
        ui->sbrPrincipal->addWidget(painel, i == 2 ? 1 : 0);
        FPaineis[i] = painel;
    }
    FPaineis[3]->setAlignment(Qt::AlignCenter);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(u"Timer1"_s);
    // The clock shows minutes only, but a tick each second keeps it at most about one second
    // behind.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmPrincipal::AtualizarRelogio);
    Timer1->start();
    // Fills the clock at once rather than after the first tick.
    AtualizarRelogio();
}

void TfrmPrincipal::AtualizarRelogio()
{
    // The final h is added outside the format, where it would be read as another hour field; the
    // time ends up like 14:07h.
    FPaineis[3]->setText(QDateTime::currentDateTime().toString(u"dd/MM/yyyy hh:mm"_s) + u'h');
}

void TfrmPrincipal::CentralizarLogo()
{
    const QRect area = FArea->viewport()->rect();
    QRect logo = ImgLogo->rect();
    // For an area of 1000 x 600 and a logo of 200 x 100, the centre is (499, 299) and the logo's
    // corner lands on (400, 250). In an area smaller than the logo the corner turns negative and
    // both sides are cut off.
    logo.moveCenter(area.center());
    ImgLogo->move(logo.topLeft());
}

QString TfrmPrincipal::Painel(int indice) const
{
    // Panels are 0 version, 1 server and database, 2 user, 3 clock; any other index gives an empty
    // text instead of an error.
    return indice >= 0 && indice < 4 ? FPaineis[indice]->text() : QString();
}

QAction* TfrmPrincipal::ItemDoMenu(const QStringList& caminho) const
{
    // Goes down one level per caption and compares the texts exactly. The result is null when a
    // caption is missing, when a middle one has no submenu, or when the path is empty. Hidden
    // items are found too.
    QWidget* pai = ui->mmPrincipal;
    for (qsizetype i = 0; i < caminho.size(); ++i) {
        QAction* achado = nullptr;
        const auto acoes = pai->actions();
        for (QAction* a : acoes) {
            if (a->text() == caminho.at(i)) {
                achado = a;
                break;
            }
        }
        if (!achado)
            return nullptr;
        if (i + 1 == caminho.size())
            return achado;
        if (!achado->menu())
            return nullptr;
        pai = achado->menu();
    }
    return nullptr;
}

TfrmPadrao* TfrmPrincipal::JanelaAberta(const QString& classe) const
{
    return JanelaDaClasse(FArea, classe);
}

// ---------------------------------------------------------------- showing, login, exit

void TfrmPrincipal::showEvent(QShowEvent* evento)
{
    QMainWindow::showEvent(evento);
    // Show events come again, for example after the window is hidden and shown; the flag keeps the
    // login to the first one.
    if (!FMostrado) {
        FMostrado = true;
        // The login comes once the frame is on the screen.
        QTimer::singleShot(0, this, &TfrmPrincipal::FormShow);
    }
}

void TfrmPrincipal::FormShow()
{
    // Returns only when the login dialogs are closed, so the version and server panels are filled
    // after them.
    AlterarUsuario();
    FPaineis[0]->setText(u"Versão: "_s + Versao());
    // An empty answer leaves the panel as it was.
    const QString banco = TBancoDados::ServidorBanco();
    if (!banco.isEmpty())
        FPaineis[1]->setText(u"Servidor/Banco: "_s + banco);
}

void TfrmPrincipal::DefinirUsuario(std::unique_ptr<TUsuario> usuario)
{
    // The one place where the user changes; null means nobody is logged on. The previous user is
    // destroyed by this assignment, so work windows that point to it must be closed beforehand.
    vgUsuario = std::move(usuario);
    // The base class of the work windows borrows the pointer, while the report base gets only the
    // name.
    TfrmPadrao::DefinirUsuarioLogado(vgUsuario.get());
    TFrmRelBase::DefinirUsuarioLogado(vgUsuario ? vgUsuario->Nome() : QString());
    FPaineis[2]->setText(vgUsuario ? u"Usuário: "_s + vgUsuario->Nome() : QString());
}

void TfrmPrincipal::AlterarUsuario()
{
    // Clears the previous user first, so nobody counts as logged on while the login dialog is
    // open.
    DefinirUsuario(nullptr);
    {
        // The inner block destroys the login dialog before the password check below may open
        // another one.
        TfrmLogin dlg(this);
        dlg.vgCodigoModulo = vgCodigoModulo;
        if (dlg.exec() == QDialog::Accepted) {
            // The dialog hands over the user object, and vgUsuario owns it from here on.
            DefinirUsuario(dlg.TomarUsuario());
        } else {
            LimparVariaveis();
            Terminar();
        }
    }
    // With no user after a refused login, the first test fails and the password question is
    // skipped.
    if (vgUsuario && !TfrmUsuarioAlterarSenha::ExigirTrocaDaSenhaPadrao(this)) {
        // He chose to leave rather than change the default password.
        LimparVariaveis();
        Terminar();
    }
    AutorizhedNewVersion(vgCodigoModulo, Versao());
}

void TfrmPrincipal::AutorizhedNewVersion(int pCdModulo, const QString& pVersao)
{
    try {
        // A failure here is logged and shown but does not end the session.
        TBancoDados::AtualizarVersaoModulo(pCdModulo, pVersao);
    } catch (const Exception& e) {
        const QString mensagem = u"Ocorreu um erro ao atualizar o controle de Versão("_s + e.Message() + u')';
        LogError(mensagem);
        TDialogo::Erro(mensagem, TituloDaAplicacao());
    }
}

void TfrmPrincipal::Terminar()
{
    // Set before the signal, so a receiver that closes the window gets past closeEvent without the
    // question.
    FTerminado = true;
    emit AplicacaoTerminada();
}

void TfrmPrincipal::LimparVariaveis()
{
    DefinirUsuario(nullptr);
    // The borrowed pointer is cleared before the printer is destroyed; in the other order the base
    // class would briefly hold a dead pointer.
    TfrmPadrao::DefinirImpressora(nullptr);
    vgImpressora.reset();
}

void TfrmPrincipal::FecharJanelas()
{
    const auto molduras = FArea->subWindowList();
    for (QMdiSubWindow* moldura : molduras) {
        // The result of close() is not looked at: the delete that follows removes the frame even
        // if the window refused to close.
        moldura->close();
        delete moldura;
    }
}

void TfrmPrincipal::AlterarUsurio1Click()
{
    // The open windows point to the current user, which AlterarUsuario destroys as its first step,
    // so they have to go before it.
    FecharJanelas();
    AlterarUsuario();
}

void TfrmPrincipal::AlterarSenha1Click()
{
    AlterarSenha();
}

void TfrmPrincipal::AlterarSenha()
{
    TfrmUsuarioAlterarSenha dlg(this);
    // A user who still holds the default password may choose to leave instead.
    if (dlg.exec() == TfrmUsuarioAlterarSenha::SairDoPrograma) {
        // Windows first, then the user and printer they depend on, and the signal last. Any other
        // dialog result leaves the session as it was.
        FecharJanelas();
        LimparVariaveis();
        Terminar();
    }
}

void TfrmPrincipal::Sair2Click()
{
    // Goes through closeEvent, so the menu item, the toolbar button and the title bar's cross all
    // ask the same question.
    close();
}

void TfrmPrincipal::closeEvent(QCloseEvent* evento)
{
    // The program is already ending, for example after a refused login, so the question is not
    // asked again.
    if (FTerminado) {
        evento->accept();
        return;
    }
    if (TDialogo::Mensagem(u"Deseja SAIR do Zafo WMS?"_s, u"Sair"_s, TIcone::Pergunta, mbYes | mbNo) !=
        mbYes) {
        evento->ignore();
        return;
    }
    // Logged before LimparVariaveis, which destroys the user whose name is written here; with
    // nobody logged on the name is empty.
    LogInfo((vgUsuario ? vgUsuario->Nome() : QString()) + u" encerrou a aplicação.\r\n\r\n"_s);
    FecharJanelas();
    LimparVariaveis();
    // Marks the end before the signal, so a further close event started by a receiver is accepted
    // at once.
    FTerminado = true;
    evento->accept();
    emit AplicacaoTerminada();
}

void TfrmPrincipal::MnSairNotaVersaoClick()
{
    TFrmNotasVersao dlg(this);
    dlg.exec();
}

void TfrmPrincipal::Sobre1Click()
{
    TfrmSobre dlg(this);
    dlg.exec();
}

void TfrmPrincipal::BtnContatoClick()
{
    // Without a browser the desktop opens nothing and says nothing: the user is told.
    const QUrl pagina = TfrmSobre::PaginaDoFabricante();
    if (!QDesktopServices::openUrl(pagina))
        TDialogo::Mensagem(u"Não foi possível abrir a página "_s + pagina.toString() +
                               u".\rAbra-a no navegador de internet."_s,
                           u"Contato Ruvo"_s, TIcone::Aviso);
}

void TfrmPrincipal::AbrirAjuda()
{
    // The help file is optional: without it the user is told so.
    const QString arquivo = vgPath + u"WMSRuvo.chm"_s;
    // The open is tried only if the file exists; a missing file and a failed open both end in the
    // same message.
    if (QFileInfo::exists(arquivo) && QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo)))
        return;
    TDialogo::Mensagem(u"Não foi possível abrir o arquivo de ajuda WMSRuvo.chm."_s, u"Ajuda"_s,
                       TIcone::Aviso);
}

void TfrmPrincipal::AvisarFalhaDoLog(const QString& mensagem)
{
    if (FFalhaDoLogAvisada)
        return;
    // Set before the box opens: the box runs an event loop, and another queued warning arriving
    // meanwhile would otherwise open a second one on top.
    FFalhaDoLogAvisada = true;
    TDialogo::Mensagem(mensagem, TituloDaAplicacao(), TIcone::Aviso);
}

void TfrmPrincipal::HabilitarAtalhos()
{
    FBarra->HabilitarAtalhos();
}

void TfrmPrincipal::resizeEvent(QResizeEvent* evento)
{
    QMainWindow::resizeEvent(evento);
    CentralizarLogo();
}

bool TfrmPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == FArea->viewport() && evento->type() == QEvent::Resize)
        CentralizarLogo();

    // The event is only observed; the base class's answer is passed on, so the viewport still
    // handles its own resize.
    return QMainWindow::eventFilter(objeto, evento);
}

// ---------------------------------------------------------------- menu handlers

void TfrmPrincipal::AbrirItem(const TItem& item)
{
    const QString classe = QString::fromLatin1(item.Classe);
    // A class with its own registered menu action takes this path and ends here: TestarDireito,
    // Foco and Logar are not consulted for it.
    if (const TRegistro::TAcaoMenu propria = TRegistro::AcaoDoMenu(classe)) {
        try {
            propria(this);
        } catch (const Exception& e) {
            TDialogo::Erro(e.Message(), TituloDaAplicacao());
        }
        return;
    }
    // The text is kept and shown after the try block, when the objects of the failed attempt have
    // been released.
    QString falha;
    try {
        TfrmPadrao* janela =
            AbrirNaArea(FArea, classe, TRegistro::FabricaDaJanela(classe), item.TestarDireito);
        // A null window without a raised error means there is nothing to show, and the click ends
        // without a message from here.
        if (janela)
            MostrarJanela(qobject_cast<QMdiSubWindow*>(janela->parentWidget()), item);
        return;
    } catch (const Exception& e) {
        falha = e.Message();
    } catch (const std::exception& e) {
        // Errors from the standard library carry plain bytes, which are read as UTF-8.
        falha = QString::fromUtf8(e.what());
    }
    // The half-opened window is gone; the next click starts from scratch.
    if (item.Logar)
        LogError(falha);
    TDialogo::Erro(falha, TituloDaAplicacao());
}

void TfrmPrincipal::MostrarJanela(QMdiSubWindow* moldura, const TItem& item)
{
    // The cast in AbrirItem gives null when the window's parent is not an MDI frame; then neither
    // the focus nor the shortcuts are touched.
    if (!moldura)
        return;
    if (item.Foco) {
        if (auto* campo = moldura->widget()->findChild<QWidget*>(QString::fromLatin1(item.Foco)))
            campo->setFocus(Qt::OtherFocusReason);
    }
    // Comes last, so the toolbar's state is refreshed once the window is in place and the focus
    // has been set.
    FBarra->HabilitarAtalhos();
}
