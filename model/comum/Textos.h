#pragma once
#include <QString>
#include <array>

// The user-interface text table: every text the user sees, in Brazilian Portuguese, in one place.
// Code refers to the named constants only, never to the literal texts. Each group below belongs to the
// area named in its heading; add new texts inside the group of the code that shows them.
namespace Textos {

// --- product, folders and shared lists ---
inline const QString NomeProduto = QStringLiteral("Vinhetarium");
inline const QString Versao = QStringLiteral("2.3");
inline const QString ArquivoManual = QStringLiteral("manual\\manual.html");
// Working folders: the Portuguese name (the folder's entry) and its English alternative.
inline const QString PastaHQs = QStringLiteral("HQs");
inline const QString PastaHQsIngles = QStringLiteral("comics");
inline const QString PastaImagens = QStringLiteral("Imagens");
inline const QString PastaImagensIngles = QStringLiteral("images");
inline const QString PastaPaginasGeradas = QStringLiteral("Paginas Geradas");
inline const QString PastaPaginasGeradasIngles = QStringLiteral("pages");
inline const QString PastaHtml = QStringLiteral("Html");
inline const QString PastaHtmlIngles = QStringLiteral("html");
inline const QString PastaTemp = QStringLiteral("Temp");
inline const QString PastaTempIngles = QStringLiteral("temp");
inline const QString PastaBaloes = QStringLiteral("Baloes");
inline const QString PastaBaloesIngles = QStringLiteral("balloons");
inline const QString PastaLeiautes = QStringLiteral("Leiautes");
inline const QString PastaLeiautesIngles = QStringLiteral("layouts");
// Book genres, in the order offered.
inline const QString GeneroAdulto = QStringLiteral("Adulto");
inline const QString GeneroAventura = QStringLiteral("Aventura");
inline const QString GeneroEpico = QStringLiteral("Épico");
inline const QString GeneroEuropeu = QStringLiteral("Europeu");
inline const QString GeneroFiccaoCientifica = QStringLiteral("Ficção Científica");
inline const QString GeneroFuturista = QStringLiteral("Futurista");
inline const QString GeneroHentai = QStringLiteral("Hentai");
inline const QString GeneroHerois = QStringLiteral("Heróis");
inline const QString GeneroHumor = QStringLiteral("Humor");
inline const QString GeneroInfantil = QStringLiteral("Infantil");
inline const QString GeneroManga = QStringLiteral("Mangá");
inline const QString GeneroRomance = QStringLiteral("Romance");
inline const QString GeneroTerror = QStringLiteral("Terror");
// Text alignments.
inline const QString AlinhamentoEsquerda = QStringLiteral("Esquerda");
inline const QString AlinhamentoDireita = QStringLiteral("Direita");
inline const QString AlinhamentoCentralizado = QStringLiteral("Centralizado");
inline const QString AlinhamentoTopo = QStringLiteral("Topo");
inline const QString AlinhamentoBaixo = QStringLiteral("Baixo");

// --- messages, dialogs and exceptions ---
// Message-dialog button captions.
inline const QString BotaoSim = QStringLiteral("&Sim");
inline const QString BotaoNao = QStringLiteral("&Não");
inline const QString BotaoOk = QStringLiteral("&Ok");
inline const QString BotaoCancela = QStringLiteral("&Cancela");
inline const QString BotaoAborta = QStringLiteral("Aborta");
inline const QString BotaoTentaDeNovo = QStringLiteral("Tenta de Novo");
inline const QString BotaoIgnora = QStringLiteral("&Ignora");
inline const QString BotaoTodos = QStringLiteral("Todos");
inline const QString BotaoNaoParaTodos = QStringLiteral("Não para To&dos");
inline const QString BotaoSimParaTodos = QStringLiteral("Sim para &Todos");
inline const QString BotaoAjuda = QStringLiteral("&Ajuda");
// Exceptions (%s is the file name or the path).
inline const QString ArquivoInvalido = QStringLiteral("O arquivo selecionado [%s] não é um arquivo válido para o Vinhetarium!");
inline const QString FalhaAoCarregar = QStringLiteral("Falha ao carregar o arquivo em disco!");
inline const QString FalhaCriarDiretorio = QStringLiteral("Falha ao criar o caminho %s. Verifique seus direitos de acesso para escrita para o caminho especificado.");

// --- units, colours, choice lists and files ---
// Border styles, index 0 to 5.
inline const QString BordaSolida = QStringLiteral("Sólida");
inline const QString BordaTracejada = QStringLiteral("Tracejada");
inline const QString BordaPontilhada = QStringLiteral("Pontilhada");
inline const QString BordaPontilhadaTracejada = QStringLiteral("Pontilhada e Tracejada");
inline const QString BordaDoisPontosTracejada = QStringLiteral("Dois Pontos e Tracejada");
inline const QString BordaSemBorda = QStringLiteral("Sem Borda");
// Measurement units, index 0 to 2.
inline const QString UnidadePixels = QStringLiteral("Pixels");
inline const QString UnidadeCentimetros = QStringLiteral("Centimetros");
inline const QString UnidadePolegadas = QStringLiteral("Polegadas");
// Page orientations.
inline const QString OrientacaoRetrato = QStringLiteral("Retrato");
inline const QString OrientacaoPaisagem = QStringLiteral("Paisagem");
// Picture formats and kinds.
inline const QString FormatoBitmap = QStringLiteral("Bitmap");
inline const QString FormatoJPEG = QStringLiteral("JPEG");
inline const QString FormatoDesconhecido = QStringLiteral("Desconhecida");
// Colour names.
inline const QString CorPreto = QStringLiteral("Preto");
inline const QString CorMarrom = QStringLiteral("Marrom");
inline const QString CorVerde = QStringLiteral("Verde");
inline const QString CorOliva = QStringLiteral("Oliva");
inline const QString CorAzulEscuro = QStringLiteral("Azul Escuro");
inline const QString CorRoxo = QStringLiteral("Roxo");
inline const QString CorVerdeMusgo = QStringLiteral("Verde Musgo");
inline const QString CorCinzaEscuro = QStringLiteral("Cinza Escuro");
inline const QString CorPrata = QStringLiteral("Prata");
inline const QString CorVermelho = QStringLiteral("Vermelho");
inline const QString CorLima = QStringLiteral("Lima");
inline const QString CorAmarelo = QStringLiteral("Amarelo");
inline const QString CorAzul = QStringLiteral("Azul");
inline const QString CorRosa = QStringLiteral("Rosa");
inline const QString CorAgua = QStringLiteral("Água");
inline const QString CorBranco = QStringLiteral("Branco");
inline const QString CorVerdeDinheiro = QStringLiteral("Verde Dinheiro");
inline const QString CorAzulCeleste = QStringLiteral("Azul Celeste");
inline const QString CorCreme = QStringLiteral("Creme");
inline const QString CorCinza = QStringLiteral("Cinza");
inline const QString CorLaranja = QStringLiteral("Laranja");

// --- property model and page components ---
// Yes/no values of the property lists.
inline const QString BooleanoSim = QStringLiteral("Sim");
inline const QString BooleanoNao = QStringLiteral("Não");
// Shown after the first line of a memo property holding more than one line.
inline const QString ReticenciasMemo = QStringLiteral("...");
// Captions of the properties every page component has.
inline const QString PropNome = QStringLiteral("Nome");
inline const QString PropCor = QStringLiteral("Cor");
inline const QString PropUnidadeMedida = QStringLiteral("Unidade Medida");
inline const QString PropDPI = QStringLiteral("DPI");
inline const QString PropLargura = QStringLiteral("Largura");
inline const QString PropAltura = QStringLiteral("Altura");
inline const QString PropEsquerda = QStringLiteral("Esquerda");
inline const QString PropTopo = QStringLiteral("Topo");

// --- outlines and custom drawings ---
// A custom balloon block that cannot be read.
inline const QString ErroLerArquivo = QStringLiteral("Erro ao ler do arquivo!");
// Sample text the balloon editor shows inside a text region.
inline const QString AmostraRegiaoTexto = QStringLiteral("abc");
// Outline properties.
inline const QString PropPoligonoTipo = QStringLiteral("Tipo de Polígono");
inline const QString PropPoligonoEspessuraBorda = QStringLiteral("Espessura da Borda");
inline const QString PropPoligonoArredondamento = QStringLiteral("Arredondamento");
inline const QString PropPoligonoCorBorda = QStringLiteral("Cor da Borda");
inline const QString PropPoligonoTipoBorda = QStringLiteral("Tipo de Borda");
inline const QString PropPoligonoPersonalizado = QStringLiteral("Polígono Personalizado");
inline const QString BotaoEditarPoligono = QStringLiteral("Editar...");
// Outline shapes as the outline's own list shows them.
inline const QString PoligonoRetangulo = QStringLiteral("Retângulo");
inline const QString PoligonoElipse = QStringLiteral("Elipse");
inline const QString PoligonoRetanguloArredondado = QStringLiteral("Retângulo com bordas arredondadas");
inline const QString PoligonoTriangulo = QStringLiteral("Triângulo");
inline const QString PoligonoLosango = QStringLiteral("Losango");
inline const QString PoligonoGrito = QStringLiteral("Grito!");
inline const QString PoligonoGrito2 = QStringLiteral("Grito 2!");
inline const QString PoligonoMoldura = QStringLiteral("Moldura");
inline const QString PoligonoAnuncio = QStringLiteral("Anúncio");
inline const QString PoligonoPersonalizado = QStringLiteral("Personalizado");

// --- pictures, panels and pages ---
// Picture component.
inline const QString PropImagem = QStringLiteral("Imagem");
inline const QString PropTipoTransparencia = QStringLiteral("Tipo de Transparência");
inline const QString PropCorTransparente = QStringLiteral("Cor Transparente");
inline const QString TransparenciaNenhuma = QStringLiteral("Não Transparente");
inline const QString TransparenciaAutomatica = QStringLiteral("Automático");
inline const QString TransparenciaManual = QStringLiteral("Manual");
// Comic panel.
inline const QString PropFormatoQuadrinho = QStringLiteral("Formato do Quadrinho");
// Page.
inline const QString NomePaginaPadrao = QStringLiteral("Página %N");
inline const QString PropNomePagina = QStringLiteral("Nome da Página");
inline const QString PropCorFundo = QStringLiteral("Cor de Fundo");
inline const QString PropMargemDireita = QStringLiteral("Margem Direita");
inline const QString PropMargemEsquerda = QStringLiteral("Margem Esquerda");
inline const QString PropMargemSuperior = QStringLiteral("Margem Superior");
inline const QString PropMargemInferior = QStringLiteral("Margem Inferior");
inline const QString PropOrientacao = QStringLiteral("Orientação");
inline const QString PropEspessuraBordaFundo = QStringLiteral("Espessura da Borda do Fundo");
inline const QString PropTipoBordaFundo = QStringLiteral("Tipo de Borda do Fundo");
inline const QString PropCorBordaFundo = QStringLiteral("Cor da Borda do Fundo");
inline const QString PropImagemFundo = QStringLiteral("Imagem de Fundo");
// Default names of new components: the caption, a space and a count.
inline const QString NomeQuadrinho = QStringLiteral("Quadrinho");
inline const QString NomeBalao = QStringLiteral("Balão");
inline const QString NomePoligono = QStringLiteral("Polígono");
inline const QString NomeSeta = QStringLiteral("Seta");
inline const QString NomeImagem = QStringLiteral("Imagem");
inline const QString NomeTexto = QStringLiteral("Texto");

// --- text boxes, arrows and balloons ---
// Captions of the text box's properties.
inline const QString PropTamanhoAutomatico = QStringLiteral("Tamanho Automático");
inline const QString PropTexto = QStringLiteral("Texto");
inline const QString PropFonte = QStringLiteral("Fonte");
inline const QString PropAlinhamentoHorizontal = QStringLiteral("Alinhamento Horizontal");
inline const QString PropAlinhamentoVertical = QStringLiteral("Alinhamento Vertical");
inline const QString PropEspacamentoHorizontal = QStringLiteral("Espaçamento Horizontal");
inline const QString PropEspacamentoVertical = QStringLiteral("Espaçamento Vertical");
inline const QString PropEspacamentoLinha = QStringLiteral("Espaçamento Linha");
// Captions of the arrow's properties (its start point uses the captions "Esquerda" and "Topo").
inline const QString PropSetaEsquerdaFim = QStringLiteral("Esquerda Fim");
inline const QString PropSetaTopoFim = QStringLiteral("Topo Fim");
inline const QString PropSetaTipo = QStringLiteral("Tipo de Seta");
inline const QString PropSetaEspacamento = QStringLiteral("Espaçamento");
inline const QString PropSetaEspessuraBorda = QStringLiteral("Espessura da Borda");
inline const QString PropSetaCorBorda = QStringLiteral("Cor da Borda");
inline const QString PropSetaTipoBorda = QStringLiteral("Tipo de Borda");
// Arrow kinds, index 0 to 4.
inline const QString SetaLinhaSimples = QStringLiteral("Linha Simples");
inline const QString SetaTradicionalBaseHorizontal = QStringLiteral("Seta Tradicional com Base Horizontal");
inline const QString SetaTradicional = QStringLiteral("Seta Tradicional");
inline const QString SetaPensamento = QStringLiteral("Seta de Pensamento");
inline const QString SetaDirecional = QStringLiteral("Seta Direcional");
// Captions of the balloon's own properties and of the outline's shape item inside a balloon.
inline const QString PropFormatoBalao = QStringLiteral("Formato do Balão");
inline const QString PropUsaSeta = QStringLiteral("Usa Seta");
inline const QString PropXInicioSeta = QStringLiteral("X Início Seta");
inline const QString PropYInicioSeta = QStringLiteral("Y Início Seta");
inline const QString PropXFimSeta = QStringLiteral("X Fim Seta");
inline const QString PropYFimSeta = QStringLiteral("Y Fim Seta");
inline const QString PropEspacamentoSeta = QStringLiteral("Espaçamento Seta [%]");

// --- books and book settings ---
// Defaults of the HTML export settings of a book (%H the book's title, %P the page's name).
inline const QString HTMLTituloPadrao = QStringLiteral("%H - %P");
inline const QString HTMLLegendaPaginaAnterior = QStringLiteral("Voltar");
inline const QString HTMLLegendaProximaPagina = QStringLiteral("Próxima");
inline const QString HTMLNomeFontePadrao = QStringLiteral("Times New Roman");
inline const QString HTMLTagTitulo = QStringLiteral("<TITULO>");
inline const QString HTMLTagAutor = QStringLiteral("<AUTOR>");
inline const QString HTMLTagAno = QStringLiteral("<ANO>");
inline const QString HTMLTagImagem = QStringLiteral("<IMAGEM>");
inline const QString HTMLTagPagina = QStringLiteral("<PAGINA>");
inline const QString HTMLTagNumeroPagina = QStringLiteral("<NUMERO_PAGINA>");
inline const QString HTMLTagTotalPagina = QStringLiteral("<TOTAL_PAGINA>");
inline const QString HTMLTagPaginaAnteriorInicio = QStringLiteral("<PAGINA_ANTERIOR>");
inline const QString HTMLTagProximaPaginaInicio = QStringLiteral("<PROXIMA_PAGINA>");
inline const QString HTMLTagPaginaAnteriorFim = QStringLiteral("</PAGINA_ANTERIOR>");
inline const QString HTMLTagProximaPaginaFim = QStringLiteral("</PROXIMA_PAGINA>");

// --- recent books and opening a book ---
inline const QString TituloAbrirHQ = QStringLiteral("Abrir HQ");
inline const QString RotuloListaHistorias = QStringLiteral("Lista de Histórias");
inline const QString RotuloLocalizacaoHistoria = QStringLiteral("Localização da História");
inline const QString RotuloAutorHQ = QStringLiteral("Autor");
inline const QString RotuloAnoHQ = QStringLiteral("Ano");
inline const QString RotuloGeneroHQ = QStringLiteral("Gênero");
inline const QString BotaoLocalizarHQ = QStringLiteral("&Localizar...");
inline const QString DicaLocalizarHQ = QStringLiteral("Localiza uma história não presente na lista");
inline const QString MascaraArquivoHQ = QStringLiteral("*.hq");

// --- controller: book, page, view and editing commands ---
inline const QString PerguntaSalvarHQ = QStringLiteral("Sua história foi modificada. Deseja salvar a história atual?");
inline const QString TituloSalvarHQComo = QStringLiteral("Salvar HQ Como...");
inline const QString RotuloNomeHQ = QStringLiteral("Digite o nome de sua história");
inline const QString FalhaSalvarHQ = QStringLiteral("Falha ao salvar a HQ em disco. Verifique se o arquivo está marcado como \"Somente Leitura\" e se você possui permissão para gravar no disco atual.");
// On the line after FalhaSalvarHQ: the file that was not written (%1) and why (%2).
inline const QString DetalheFalhaSalvarHQ = QStringLiteral("Arquivo %1: %2.");
// A typed book file name that cannot name a file inside the book's folder (%s the name).
inline const QString NomeArquivoHQInvalido = QStringLiteral("O nome \"%s\" não pode ser usado como nome de arquivo da história.");
// Saving over another book's file (%s the file name).
inline const QString ConfirmaSobrescreverHQ = QStringLiteral("O arquivo %s já existe. Deseja substituí-lo?");
inline const QString RotuloIrParaPagina = QStringLiteral("Ir Para Página...");
inline const QString ConfirmaExcluirPagina = QStringLiteral("Confirma excluir a página atual?");
// The status bar's pointer position (%1 x, %2 y).
inline const QString PosicaoPonteiro = QStringLiteral("X=%1, Y=%2");
// The grid dialog.
inline const QString TituloConfiguraGrade = QStringLiteral("Configura Grade");
inline const QString RotuloValorGrade = QStringLiteral("Valor da Grade");
inline const QString LegendaUsaGrade = QStringLiteral("&Usa Grade");

// --- tool windows, shape picker and about box ---
inline const QString TituloPalhetaComponentes = QStringLiteral("Palheta de Componentes");
inline const QString TituloBarraHQ = QStringLiteral("HQ");
inline const QString TituloBarraNavegacao = QStringLiteral("Navegação");
inline const QString TituloFormatacao = QStringLiteral("Formatação");
inline const QString TituloBarraCores = QStringLiteral("Cores");
inline const QString TituloBarraZoom = QStringLiteral("Zoom");
inline const QString TituloBarraSair = QStringLiteral("Sair");
inline const QString DicaCursor = QStringLiteral("Cursor");
inline const QString DicaQuadrinho = QStringLiteral("Quadrinho");
inline const QString DicaBalao = QStringLiteral("Balão");
inline const QString DicaSelecionaPoligono = QStringLiteral("[botão direito do mouse seleciona polígono]");
inline const QString DicaTexto = QStringLiteral("Texto");
inline const QString DicaImagem = QStringLiteral("Imagem");
inline const QString DicaAplicarLeiaute = QStringLiteral("Aplicar Leiaute na Página Atual");
inline const QString DicaNovaHQ = QStringLiteral("Nova HQ");
inline const QString DicaNovaPagina = QStringLiteral("Nova Página");
inline const QString DicaAbrirHQ = QStringLiteral("Abrir HQ");
inline const QString DicaSalvarHQ = QStringLiteral("Salvar HQ Atual");
inline const QString DicaImprimeHQ = QStringLiteral("Imprime HQ Atual");
inline const QString DicaVisualizarHQ = QStringLiteral("Visualizar HQ");
inline const QString DicaConfigurarHQ = QStringLiteral("Configurar HQ");
inline const QString DicaIrParaPagina = QStringLiteral("Ir Para Página...");
inline const QString DicaPrimeiraPagina = QStringLiteral("Primeira Página");
inline const QString DicaPaginaAnterior = QStringLiteral("Página Anterior");
inline const QString DicaProximaPagina = QStringLiteral("Próxima Página");
inline const QString DicaUltimaPagina = QStringLiteral("Última Página");
inline const QString DicaConfigurarPagina = QStringLiteral("Configurar Página Atual");
inline const QString DicaRedimensionarPagina = QStringLiteral("Redimensionar Página");
inline const QString DicaRemoverPagina = QStringLiteral("Remover Página da HQ");
inline const QString DicaNegrito = QStringLiteral("Negrito");
inline const QString DicaItalico = QStringLiteral("Itálico");
inline const QString DicaSublinhado = QStringLiteral("Sublinhado");
inline const QString DicaAlinharEsquerda = QStringLiteral("Alinhar à Esquerda");
inline const QString DicaCentralizar = QStringLiteral("Centralizar");
inline const QString DicaAlinharDireita = QStringLiteral("Alinhar à Direita");
inline const QString DicaCorFonte = QStringLiteral("Cor da Fonte");
inline const QString DicaCorBorda = QStringLiteral("Cor da Borda");
inline const QString DicaCorPreenchimento = QStringLiteral("Cor de Preenchimento");
inline const QString DicaEspessuraBorda = QStringLiteral("Espessura da Borda");
inline const QString DicaMaisZoom = QStringLiteral("Aproximar Imagem");
inline const QString DicaMenosZoom = QStringLiteral("Afastar Imagem");
inline const QString DicaSairVinhetarium = QStringLiteral("Sair do Vinhetarium");
inline const QString TituloFormatoQuadrinho = QStringLiteral("Selecione o formato do quadrinho");
inline const QString TituloFormatoBalao = QStringLiteral("Selecione o formato do balão");
inline const QString TituloSobre = QStringLiteral("Sobre...");
inline const QString SobreTitulo = QStringLiteral("O Construtor Digital de Quadrinhos");
// The about box's version line (%s the version).
inline const QString SobreVersao = QStringLiteral("Versão %s - Março/2008");
inline const QString SobreSugestao = QStringLiteral("Qualquer sugestão ou crítica, mande-nos um e-mail.");
inline const QString SobreVisiteNos = QStringLiteral("Visite a página do Vinhetarium:");
// The program's web page; empty while it has none, and then the about box leaves the invitation out
// rather than show an address that leads nowhere.
inline const QString SobreEndereco = QString();
// The credit line at the foot of every exported page.
inline const QString GeradoPeloVinhetarium = QStringLiteral("gerado pelo Vinhetarium");

} // namespace Textos

namespace Textos {
// --- property inspector ---
inline const QString TituloPropriedades = QStringLiteral("Propriedades");
// A colour typed into a colour row that names no colour (%1 the text).
inline const QString CorDigitadaInvalida = QStringLiteral("\"%1\" não é uma cor válida.");
} // namespace Textos
