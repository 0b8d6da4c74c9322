#include "pinyin/pinyin_tables.h"

#include <algorithm>

const std::array<QStringView, 21> InitialsTable{
    u"b", u"p", u"m", u"f", u"d", u"t", u"n", u"l", u"g", u"k", u"h",
    u"j", u"q", u"x", u"zh", u"ch", u"sh", u"r", u"z", u"c", u"s",
};

const std::array<QStringView, 36> FinalsTable{
    // 0 to 14
    u"a", u"o", u"e", u"i", u"u", u"ü", u"er", u"ai", u"ei", u"ao", u"ou", u"an", u"en", u"ia", u"ie",
    // 15 to 29
    u"in", u"ua", u"uo", u"üe", u"ün", u"ang", u"eng", u"ong", u"iao", u"iou", u"ian", u"ing", u"uai",
    u"uei", u"uan",
    // 30 to 35
    u"uen", u"üan", u"iang", u"iong", u"uang", u"ueng",
};

// std::to_array makes a wrong count a compile error rather than an empty
// entry at the end.
const std::array<ToneForm, 108> ToneTable = std::to_array<ToneForm>({
    {u"ang", 0, u"ang"}, {u"ang", 1, u"āng"}, {u"ang", 2, u"áng"}, {u"ang", 3, u"ǎng"}, {u"ang", 4, u"àng"},
    {u"eng", 0, u"eng"}, {u"eng", 1, u"ēng"}, {u"eng", 2, u"éng"}, {u"eng", 3, u"ěng"}, {u"eng", 4, u"èng"},
    {u"ing", 0, u"ing"}, {u"ing", 1, u"īng"}, {u"ing", 2, u"íng"}, {u"ing", 3, u"ǐng"}, {u"ing", 4, u"ìng"},
    {u"ong", 0, u"ong"}, {u"ong", 1, u"ōng"}, {u"ong", 2, u"óng"}, {u"ong", 3, u"ǒng"}, {u"ong", 4, u"òng"},
    {u"an", 0, u"an"}, {u"an", 1, u"ān"}, {u"an", 2, u"án"}, {u"an", 3, u"ǎn"}, {u"an", 4, u"àn"},
    {u"en", 0, u"en"}, {u"en", 1, u"ēn"}, {u"en", 2, u"én"}, {u"en", 3, u"ěn"}, {u"en", 4, u"èn"},
    {u"in", 0, u"in"}, {u"in", 1, u"īn"}, {u"in", 2, u"ín"}, {u"in", 3, u"ǐn"}, {u"in", 4, u"ìn"},
    {u"un", 0, u"un"}, {u"un", 1, u"ūn"}, {u"un", 2, u"ún"}, {u"un", 3, u"ǔn"}, {u"un", 4, u"ùn"},
    {u"ai", 0, u"ai"}, {u"ai", 1, u"āi"}, {u"ai", 2, u"ái"}, {u"ai", 3, u"ǎi"}, {u"ai", 4, u"ài"},
    {u"ei", 0, u"ei"}, {u"ei", 1, u"ēi"}, {u"ei", 2, u"éi"}, {u"ei", 3, u"ěi"}, {u"ei", 4, u"èi"},
    {u"ao", 0, u"ao"}, {u"ao", 1, u"āo"}, {u"ao", 2, u"áo"}, {u"ao", 3, u"ǎo"}, {u"ao", 4, u"ào"},
    {u"ou", 0, u"ou"}, {u"ou", 1, u"ōu"}, {u"ou", 2, u"óu"}, {u"ou", 3, u"ǒu"}, {u"ou", 4, u"òu"},
    {u"er", 0, u"er"}, {u"er", 1, u"ēr"}, {u"er", 2, u"ér"}, {u"er", 3, u"ěr"}, {u"er", 4, u"èr"},
    {u"a", 0, u"a"}, {u"a", 1, u"ā"}, {u"a", 2, u"á"}, {u"a", 3, u"ǎ"}, {u"a", 4, u"à"},
    {u"e", 0, u"e"}, {u"e", 1, u"ē"}, {u"e", 2, u"é"}, {u"e", 3, u"ě"}, {u"e", 4, u"è"},
    {u"o", 0, u"o"}, {u"o", 1, u"ō"}, {u"o", 2, u"ó"}, {u"o", 3, u"ǒ"}, {u"o", 4, u"ò"},
    {u"v", 0, u"ü"}, {u"v", 1, u"ǖ"}, {u"v", 2, u"ǘ"}, {u"v", 3, u"ǚ"}, {u"v", 4, u"ǜ"},
    {u"i", 0, u"i"}, {u"i", 1, u"ī"}, {u"i", 2, u"í"}, {u"i", 3, u"ǐ"}, {u"i", 4, u"ì"},
    {u"u", 0, u"u"}, {u"u", 1, u"ū"}, {u"u", 2, u"ú"}, {u"u", 3, u"ǔ"}, {u"u", 4, u"ù"},
    {u"ve", 0, u"üe"}, {u"ve", 1, u"üē"}, {u"ve", 2, u"üé"}, {u"ve", 3, u"üě"}, {u"ve", 4, u"üè"},
    {u"vn", 0, u"ün"}, {u"vn", 1, u"ǖn"}, {u"vn", 2, u"ǘn"}, {u"vn", 3, u"ǚn"}, {u"vn", 4, u"ǜn"},
    {u"ue", 1, u"uē"}, {u"ue", 3, u"uě"}, {u"ue", 4, u"uè"},
});

const std::array<SyllableGroup, 26> SyllableGroups = std::to_array<SyllableGroup>({
    {u"a",  u"a ai an ang ao"},
    {u"e",  u"e en eng er"},
    {u"o",  u"o ou"},
    {u"b",  u"ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu"},
    {u"c",  u"ca cai can cang cao ce cen ceng ci cong cou cu cuan cui cun cuo"},
    {u"d",  u"da dai dan dang dao de dei deng di dian diao die ding diu dong dou du duan dui dun duo"},
    {u"f",  u"fa fan fang fei fen feng fo fou fu"},
    {u"g",  u"ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo"},
    {u"h",  u"ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo"},
    {u"j",  u"ji jia jian jiang jiao jie jin jing jiu ju juan jue jun"},
    {u"k",  u"ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui kun kuo"},
    {u"l",  u"la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu long lou lu lü luan lüe lun luo"},
    {u"m",  u"ma mai man mang mao me mei men meng mi mian miao mie min ming mo mou mu"},
    {u"n",  u"na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu nü nuan nuo"},
    {u"p",  u"pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu"},
    {u"q",  u"qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun"},
    {u"r",  u"ran rang rao re ren reng ri rong rou ru ruan rui run ruo"},
    {u"s",  u"sa sai san sang sao se sen si song sou su suan sui sun suo"},
    {u"t",  u"ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo"},
    {u"w",  u"wa wai wan wang wei wen weng wo wu"},
    {u"x",  u"xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun"},
    {u"y",  u"ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun"},
    {u"z",  u"za zai zan zang zao ze zei zen zeng zi zong zou zu zuan zui zun zuo"},
    {u"ch", u"cha chai chan chang chao che chen cheng chi chong chou chu chuan chuang chui chun"},
    {u"sh", u"sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuang shui shun shuo"},
    {u"zh", u"zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo"},
});

const std::array<SyllableCharacter, 414> SyllableCharacters = std::to_array<SyllableCharacter>({
    // a
    {u"a", u'阿', 1}, {u"ai", u'哀', 1}, {u"an", u'安', 1}, {u"ang", u'肮', 1}, {u"ao", u'凹', 1},
    // b
    {u"ba", u'巴', 1}, {u"bai", u'掰', 1}, {u"ban", u'班', 1}, {u"bang", u'帮', 1}, {u"bao", u'包', 1},
    {u"bei", u'杯', 1}, {u"ben", u'奔', 1}, {u"beng", u'崩', 1}, {u"bi", u'逼', 1}, {u"bian", u'边', 1},
    {u"biao", u'标', 1}, {u"bie", u'憋', 1}, {u"bin", u'宾', 1}, {u"bing", u'兵', 1}, {u"bo", u'玻', 1},
    {u"bu", u'不', 4},
    // c
    {u"ca", u'擦', 1}, {u"cai", u'猜', 1}, {u"can", u'餐', 1}, {u"cang", u'苍', 1}, {u"cao", u'操', 1},
    {u"ce", u'册', 4}, {u"cen", u'参', 1}, {u"ceng", u'噌', 1}, {u"ci", u'疵', 1}, {u"cong", u'聪', 1},
    {u"cou", u'凑', 4}, {u"cu", u'粗', 1}, {u"cuan", u'撺', 1}, {u"cui", u'摧', 1}, {u"cun", u'村', 1},
    {u"cuo", u'搓', 1},
    // ch
    {u"cha", u'插', 1}, {u"chai", u'拆', 1}, {u"chan", u'搀', 1}, {u"chang", u'昌', 1},
    {u"chao", u'抄', 1}, {u"che", u'车', 1}, {u"chen", u'琛', 1}, {u"cheng", u'撑', 1},
    {u"chi", u'吃', 1}, {u"chong", u'充', 1}, {u"chou", u'抽', 1}, {u"chu", u'出', 1},
    {u"chua", u'欻', 1}, {u"chuai", u'揣', 3}, {u"chuan", u'穿', 1}, {u"chuang", u'窗', 1},
    {u"chui", u'吹', 1}, {u"chun", u'春', 1}, {u"chuo", u'戳', 1},
    // d
    {u"da", u'搭', 1}, {u"dai", u'呆', 1}, {u"dan", u'丹', 1}, {u"dang", u'当', 1}, {u"dao", u'刀', 1},
    {u"de", u'德', 2}, {u"dei", u'得', 3}, {u"den", u'扽', 4}, {u"deng", u'登', 1}, {u"di", u'低', 1},
    {u"dia", u'嗲', 1}, {u"dian", u'颠', 1}, {u"diao", u'雕', 1}, {u"die", u'爹', 1},
    {u"ding", u'丁', 1}, {u"diu", u'丢', 1}, {u"dong", u'东', 1}, {u"dou", u'兜', 1}, {u"du", u'督', 1},
    {u"duan", u'端', 1}, {u"dui", u'堆', 1}, {u"dun", u'蹲', 1}, {u"duo", u'多', 1},
    // e
    {u"e", u'鹅', 2}, {u"en", u'恩', 1}, {u"eng", u'鞥', 1}, {u"er", u'儿', 2}, {u"ê", u'诶', 1},
    // f
    {u"fa", u'发', 1}, {u"fan", u'翻', 1}, {u"fang", u'方', 1}, {u"fei", u'飞', 1}, {u"fen", u'分', 1},
    {u"feng", u'风', 1}, {u"fiao", u'覅', 4}, {u"fo", u'佛', 2}, {u"fou", u'否', 3}, {u"fu", u'夫', 1},
    // g
    {u"ga", u'嘎', 1}, {u"gai", u'该', 1}, {u"gan", u'甘', 1}, {u"gang", u'刚', 1}, {u"gao", u'高', 1},
    {u"ge", u'哥', 1}, {u"gei", u'给', 3}, {u"gen", u'根', 1}, {u"geng", u'耕', 1}, {u"gong", u'工', 1},
    {u"gou", u'沟', 1}, {u"gu", u'姑', 1}, {u"gua", u'瓜', 1}, {u"guai", u'乖', 1}, {u"guan", u'官', 1},
    {u"guang", u'光', 1}, {u"gui", u'归', 1}, {u"gun", u'棍', 4}, {u"guo", u'锅', 1},
    // h
    {u"ha", u'哈', 1}, {u"hai", u'咳', 1}, {u"han", u'酣', 1}, {u"hang", u'夯', 1}, {u"hao", u'蒿', 1},
    {u"he", u'喝', 1}, {u"hei", u'黑', 1}, {u"hen", u'很', 3}, {u"heng", u'亨', 1}, {u"hm", u'噷', 0},
    {u"hong", u'轰', 1}, {u"hou", u'后', 4}, {u"hu", u'忽', 1}, {u"hua", u'花', 1}, {u"huai", u'怀', 2},
    {u"huan", u'欢', 1}, {u"huang", u'荒', 1}, {u"hui", u'挥', 1}, {u"hun", u'婚', 1},
    {u"huo", u'豁', 1},
    // j
    {u"ji", u'机', 1}, {u"jia", u'家', 1}, {u"jian", u'间', 1}, {u"jiang", u'江', 1},
    {u"jiao", u'交', 1}, {u"jie", u'街', 1}, {u"jin", u'今', 1}, {u"jing", u'京', 1},
    {u"jiong", u'窘', 3}, {u"jiu", u'纠', 1}, {u"ju", u'居', 1}, {u"juan", u'娟', 1}, {u"jue", u'撅', 1},
    {u"jun", u'军', 1},
    // k
    {u"ka", u'卡', 3}, {u"kai", u'开', 1}, {u"kan", u'刊', 1}, {u"kang", u'康', 1}, {u"kao", u'考', 3},
    {u"ke", u'科', 1}, {u"kei", u'克', std::nullopt}, {u"ken", u'肯', 3}, {u"keng", u'坑', 1},
    {u"kong", u'空', 1}, {u"kou", u'抠', 1}, {u"ku", u'哭', 1}, {u"kua", u'夸', 1}, {u"kuai", u'快', 4},
    {u"kuan", u'宽', 1}, {u"kuang", u'匡', 1}, {u"kui", u'亏', 1}, {u"kun", u'昆', 1},
    {u"kuo", u'阔', 4},
    // l
    {u"la", u'拉', 1}, {u"lai", u'来', 2}, {u"lan", u'篮', 2}, {u"lang", u'郎', 2}, {u"lao", u'捞', 1},
    {u"le", u'乐', 4}, {u"lei", u'勒', 1}, {u"leng", u'冷', 3}, {u"li", u'李', 3}, {u"lia", u'俩', 3},
    {u"lian", u'连', 2}, {u"liang", u'亮', 4}, {u"liao", u'撩', 1}, {u"lie", u'咧', 1},
    {u"lin", u'林', 2}, {u"ling", u'零', 2}, {u"liu", u'溜', 1}, {u"lo", u'咯', std::nullopt},
    {u"long", u'龙', 2}, {u"lou", u'楼', 2}, {u"lu", u'噜', 1}, {u"lü", u'旅', 3}, {u"luan", u'峦', 2},
    {u"lüe", u'略', 4}, {u"lun", u'轮', 2}, {u"luo", u'落', 4},
    // m
    {u"m", u'呣', 2}, {u"ma", u'妈', 1}, {u"mai", u'买', 3}, {u"man", u'慢', 4}, {u"mang", u'忙', 2},
    {u"mao", u'猫', 1}, {u"me", u'么', 0}, {u"mei", u'妹', 4}, {u"men", u'闷', 1}, {u"meng", u'蒙', 2},
    {u"mi", u'咪', 1}, {u"mian", u'棉', 2}, {u"miao", u'喵', 1}, {u"mie", u'咩', 1}, {u"min", u'民', 2},
    {u"ming", u'明', 2}, {u"miu", u'谬', 4}, {u"mo", u'摸', 1}, {u"mou", u'谋', 2}, {u"mu", u'木', 4},
    // n
    {u"n", u'嗯', 2}, {u"na", u'拿', 2}, {u"nai", u'奶', 3}, {u"nan", u'南', 2}, {u"nang", u'囔', 1},
    {u"nao", u'脑', 3}, {u"ne", u'呢', 1}, {u"nei", u'内', 4}, {u"nen", u'嫩', 4}, {u"neng", u'能', 2},
    {u"ng", u'嗯', 2}, {u"ni", u'泥', 2}, {u"nian", u'年', 2}, {u"niang", u'娘', 2}, {u"niao", u'鸟', 3},
    {u"nie", u'捏', 1}, {u"nin", u'您', 2}, {u"ning", u'宁', 2}, {u"niu", u'妞', 1}, {u"nong", u'农', 2},
    {u"nou", u'耨', 4}, {u"nu", u'奴', 2}, {u"nü", u'女', 3}, {u"nuan", u'暖', 3}, {u"nüe", u'虐', 4},
    {u"nuo", u'挪', 2},
    // o
    {u"o", u'哦', 1}, {u"ou", u'欧', 1},
    // p
    {u"pa", u'趴', 1}, {u"pai", u'拍', 1}, {u"pan", u'潘', 1}, {u"pang", u'滂', 1}, {u"pao", u'抛', 1},
    {u"pei", u'胚', 1}, {u"pen", u'喷', 1}, {u"peng", u'烹', 1}, {u"pi", u'批', 1}, {u"pian", u'篇', 1},
    {u"piao", u'飘', 1}, {u"pie", u'撇', 1}, {u"pin", u'拼', 1}, {u"ping", u'乒', 1}, {u"po", u'坡', 1},
    {u"pou", u'剖', 1}, {u"pu", u'铺', 1},
    // q
    {u"qi", u'七', 1}, {u"qia", u'掐', 1}, {u"qian", u'千', 1}, {u"qiang", u'枪', 1},
    {u"qiao", u'敲', 1}, {u"qie", u'切', 1}, {u"qin", u'亲', 1}, {u"qing", u'清', 1},
    {u"qiong", u'穷', 2}, {u"qiu", u'秋', 1}, {u"qu", u'区', 1}, {u"quan", u'圈', 1}, {u"que", u'缺', 1},
    {u"qun", u'群', 2},
    // r
    {u"ran", u'然', 2}, {u"rang", u'攘', 3}, {u"rao", u'饶', 2}, {u"re", u'热', 4}, {u"ren", u'人', 2},
    {u"reng", u'扔', 1}, {u"ri", u'日', 4}, {u"rong", u'容', 2}, {u"rou", u'柔', 2}, {u"ru", u'如', 2},
    {u"ruan", u'软', 3}, {u"rui", u'锐', 4}, {u"run", u'润', 4}, {u"ruo", u'若', 4},
    // s
    {u"sa", u'撒', 1}, {u"sai", u'腮', 1}, {u"san", u'三', 1}, {u"sang", u'丧', 1}, {u"sao", u'搔', 1},
    {u"se", u'色', 4}, {u"sen", u'森', 1}, {u"seng", u'僧', 1}, {u"si", u'司', 1}, {u"song", u'松', 1},
    {u"sou", u'搜', 1}, {u"su", u'苏', 1}, {u"suan", u'酸', 1}, {u"sui", u'虽', 1}, {u"sun", u'孙', 1},
    {u"suo", u'缩', 1},
    // sh
    {u"sha", u'沙', 1}, {u"shai", u'筛', 1}, {u"shan", u'山', 1}, {u"shang", u'商', 1},
    {u"shao", u'烧', 1}, {u"she", u'奢', 1}, {u"shei", u'谁', 2}, {u"shen", u'身', 1},
    {u"sheng", u'生', 1}, {u"shi", u'失', 1}, {u"shou", u'收', 1}, {u"shu", u'书', 1},
    {u"shua", u'刷', 1}, {u"shuai", u'摔', 1}, {u"shuan", u'栓', 1}, {u"shuang", u'双', 1},
    {u"shui", u'水', 3}, {u"shun", u'顺', 4}, {u"shuo", u'说', 1},
    // t
    {u"ta", u'他', 1}, {u"tai", u'胎', 1}, {u"tan", u'贪', 1}, {u"tang", u'汤', 1}, {u"tao", u'涛', 1},
    {u"te", u'特', 4}, {u"teng", u'疼', 2}, {u"ti", u'梯', 1}, {u"tian", u'天', 1}, {u"tiao", u'挑', 1},
    {u"tie", u'贴', 1}, {u"ting", u'听', 1}, {u"tong", u'通', 1}, {u"tou", u'偷', 1}, {u"tu", u'秃', 1},
    {u"tuan", u'团', 2}, {u"tui", u'推', 1}, {u"tun", u'吞', 1}, {u"tuo", u'脱', 1},
    // w
    {u"wa", u'蛙', 1}, {u"wai", u'歪', 1}, {u"wan", u'湾', 1}, {u"wang", u'汪', 1}, {u"wei", u'威', 1},
    {u"wen", u'温', 1}, {u"weng", u'翁', 1}, {u"wo", u'窝', 1}, {u"wu", u'屋', 1},
    // x
    {u"xi", u'西', 1}, {u"xia", u'瞎', 1}, {u"xian", u'先', 1}, {u"xiang", u'乡', 1},
    {u"xiao", u'消', 1}, {u"xie", u'些', 1}, {u"xin", u'心', 1}, {u"xing", u'星', 1},
    {u"xiong", u'兄', 1}, {u"xiu", u'修', 1}, {u"xu", u'须', 1}, {u"xuan", u'宣', 1}, {u"xue", u'靴', 1},
    {u"xun", u'勋', 1},
    // y
    {u"ya", u'鸭', 1}, {u"yan", u'烟', 1}, {u"yang", u'央', 1}, {u"yao", u'腰', 1}, {u"ye", u'耶', 1},
    {u"yi", u'衣', 1}, {u"yin", u'音', 1}, {u"ying", u'英', 1}, {u"yo", u'唷', 1}, {u"yong", u'佣', 1},
    {u"you", u'优', 1}, {u"yu", u'迂', 1}, {u"yuan", u'冤', 1}, {u"yue", u'约', 1}, {u"yun", u'晕', 1},
    // z
    {u"za", u'扎', 1}, {u"zai", u'灾', 1}, {u"zan", u'簪', 1}, {u"zang", u'脏', 1}, {u"zao", u'糟', 1},
    {u"ze", u'则', 2}, {u"zei", u'贼', 2}, {u"zen", u'怎', 3}, {u"zeng", u'增', 1}, {u"zi", u'资', 1},
    {u"zong", u'宗', 1}, {u"zou", u'邹', 1}, {u"zu", u'租', 1}, {u"zuan", u'钻', 1}, {u"zui", u'嘴', 3},
    {u"zun", u'尊', 1}, {u"zuo", u'做', 4},
    // zh
    {u"zha", u'渣', 1}, {u"zhai", u'摘', 1}, {u"zhan", u'沾', 1}, {u"zhang", u'张', 1},
    {u"zhao", u'招', 1}, {u"zhe", u'遮', 1}, {u"zhei", u'这', 4}, {u"zhen", u'真', 1},
    {u"zheng", u'争', 1}, {u"zhi", u'知', 1}, {u"zhong", u'中', 1}, {u"zhou", u'周', 1},
    {u"zhu", u'朱', 1}, {u"zhua", u'抓', 1}, {u"zhuai", u'拽', 1}, {u"zhuan", u'专', 1},
    {u"zhuang", u'装', 1}, {u"zhui", u'追', 1}, {u"zhun", u'谆', 1}, {u"zhuo", u'桌', 1},
});

namespace {

template <size_t N>
QString entryAt(const std::array<QStringView, N>& table, int index)
{
    if (index < 0 || index >= int(N))
        return QString();
    return table[size_t(index)].toString();
}

} // namespace

QString initialAt(int index)
{
    return entryAt(InitialsTable, index);
}

QString finalAt(int index)
{
    return entryAt(FinalsTable, index);
}

QStringList syllablesOfGroup(const QString& key)
{
    for (const SyllableGroup& group : SyllableGroups) {
        if (group.key == key)
            return group.syllables.toString().split(u' ');
    }
    return {};
}

std::optional<SyllableCharacter> syllableCharacterOf(const QString& syllable)
{
    const auto entry = std::find_if(SyllableCharacters.begin(), SyllableCharacters.end(),
                                    [&](const SyllableCharacter& e) { return e.syllable == syllable; });
    if (entry == SyllableCharacters.end())
        return std::nullopt;
    return *entry;
}
