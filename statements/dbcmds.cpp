#include "statements/dbcmds.h"

#include <initializer_list>

#include "core/sourcetoken.h"
#include "platform/textcompare.h"
#include "statements/simplestmts.h"
#include "statements/sqlstatement.h"
#include "statements/stmtclasses.h"

namespace dbcmds_cpp {

// Codes the recogniser tests beyond the shared ones (core/lzcodes.h).
enum : int32_t {
  tcLabel = 276,              // a SQL Server label
  tcDb2ScriptOptions = 278,   // a DB2 line comment holding script options
};

// Statement types of the context rules.
enum : uint16_t {
  stSelect = 2,
  stDelete = 3,
  stUpdate = 4,
  stInsert = 5,
  stCreateTable = 6,
  stCreateView = 7,
  stMerge = 29,
  stAlterTable = 31,
  stGrant = 55,
  stAlterView = 83,
  stBulkInsert = 95,
  stDeclare = 131,
  stMssqlSet = 203,
  stAccessTransform = 652,
};

// One pattern of a table as written below: first code, words, type.
struct TCmdDef {
  int32_t Code;
  std::initializer_list<const char16_t*> Words;
  uint16_t Type;
};

// The SQL Server statement starts. A first keyword of keyword class 13 comes
// from the scanner with the identifier code, so its entries never match; code
// 296 is the lexical class of TABLE after LOCK. An entry without words hides
// the entries after it for the same first token.
const TCmdDef MssqlCmdDefs[] = {
    // ADD
    {428, {u"counter", u"signature"}, 57},
    {428, {u"signature"}, 57},
    // ALTER
    {426, {u"application", u"role"}, 58},
    {426, {u"assembly"}, 59},
    {426, {u"asymmetric", u"key"}, 60},
    {426, {u"authorization"}, 61},
    {426, {u"certificate"}, 62},
    {426, {u"credential"}, 63},
    {426, {u"database"}, 64},
    {426, {u"endpoint"}, 65},
    {426, {u"fulltext", u"catalog"}, 66},
    {426, {u"fulltext", u"index"}, 67},
    {426, {u"function"}, 45},
    {426, {u"index"}, 68},
    {426, {u"login"}, 69},
    {426, {u"master", u"key"}, 70},
    {426, {u"message", u"type"}, 71},
    {426, {u"partition", u"function"}, 72},
    {426, {u"partition", u"scheme"}, 73},
    {426, {u"proc"}, 43},
    {426, {u"procedure"}, 43},
    {426, {u"queue"}, 74},
    {426, {u"remote", u"service", u"binding"}, 75},
    {426, {u"role"}, 76},
    {426, {u"route"}, 77},
    {426, {u"schema"}, 78},
    {426, {u"service"}, 79},
    {426, {u"service", u"master", u"key"}, 80},
    {426, {u"symmetric", u"key"}, 81},
    {426, {u"table"}, 31},
    {426, {u"trigger"}, 44},
    {426, {u"user"}, 82},
    {426, {u"view"}, 83},
    {426, {u"xml", u"schema", u"collection"}, 84},
    // BACKUP
    {431, {u"database"}, 85},
    {431, {u"certificate"}, 86},
    {431, {u"log"}, 87},
    {431, {u"master", u"key"}, 88},
    {431, {u"service", u"master", u"key"}, 89},
    // BEGIN
    {351, {u"catch"}, 208},
    {351, {u"conversation", u"timer"}, 90},
    {351, {u"dialog"}, 91},
    {351, {u"distributed"}, 92},
    {351, {u"tran"}, 93},
    {351, {u"transaction"}, 93},
    {351, {u"try"}, 207},
    // BREAK
    {432, {}, 94},
    // BULK
    {433, {u"insert"}, 95},
    // CHECKPOINT
    {518, {u" "}, 227},
    // CLOSE
    {429, {u" "}, 96},
    {429, {u"all", u"symmetric", u"keys"}, 98},
    {429, {u"master", u"key"}, 97},
    {429, {u"symmetric", u"key"}, 98},
    // COMMIT
    {419, {u" "}, 219},
    {419, {u"work"}, 219},
    {419, {u"tran"}, 219},
    {419, {u"transaction"}, 219},
    // CONTINUE
    {430, {}, 99},
    // CREATE
    {307, {u"aggregate"}, 100},
    {307, {u"application", u"role"}, 101},
    {307, {u"assembly"}, 102},
    {307, {u"asymmetric", u"key"}, 103},
    {307, {u"certificate"}, 104},
    {307, {u"clustered", u"index"}, 26},
    {307, {u"contract"}, 105},
    {307, {u"credential"}, 106},
    {307, {u"database"}, 38},
    {307, {u"default"}, 107},
    {307, {u"endpoint"}, 108},
    {307, {u"event", u"notification"}, 109},
    {307, {u"fulltext", u"catalog"}, 110},
    {307, {u"fulltext", u"index"}, 111},
    {307, {u"function"}, 42},
    {307, {u"index"}, 26},
    {307, {u"login"}, 112},
    {307, {u"master", u"key"}, 113},
    {307, {u"message", u"type"}, 114},
    {307, {u"nonclustered", u"index"}, 26},
    {307, {u"partition", u"function"}, 115},
    {307, {u"partition", u"scheme"}, 116},
    {307, {u"proc"}, 40},
    {307, {u"procedure"}, 40},
    {307, {u"queue"}, 117},
    {307, {u"remote", u"service", u"binding"}, 118},
    {307, {u"role"}, 119},
    {307, {u"route"}, 120},
    {307, {u"rule"}, 121},
    {307, {u"schema"}, 122},
    {307, {u"service"}, 123},
    {307, {u"statistics"}, 124},
    {307, {u"symmetric", u"key"}, 125},
    {307, {u"synonym"}, 126},
    {307, {u"table"}, 6},
    {307, {u"trigger"}, 41},
    {307, {u"type"}, 127},
    {307, {u"unique", u"clustered", u"index"}, 26},
    {307, {u"unique", u"index"}, 26},
    {307, {u"unique", u"nonclustered", u"index"}, 26},
    {307, {u"user"}, 128},
    {307, {u"view"}, 7},
    {307, {u"xml", u"schema", u"collection"}, 129},
    // DBCC
    {434, {}, 50},
    // DEALLOCATE
    {435, {}, 130},
    // DECLARE
    {315, {}, 131},
    // DELETE
    {303, {}, 3},
    // DENY (keyword class 13: scanned as an identifier, so never matched)
    {436, {}, 132},
    // DISABLE
    {437, {u"trigger"}, 133},
    // DROP
    {314, {u"aggregate"}, 134},
    {314, {u"application", u"role"}, 135},
    {314, {u"assembly"}, 136},
    {314, {u"asymmetric", u"key"}, 137},
    {314, {u"certificate"}, 138},
    {314, {u"contract"}, 139},
    {314, {u"counter", u"signature"}, 163},
    {314, {u"credential"}, 140},
    {314, {u"database"}, 141},
    {314, {u"default"}, 142},
    {314, {u"endpoint"}, 143},
    {314, {u"event", u"notification"}, 144},
    {314, {u"fulltext", u"catalog"}, 145},
    {314, {u"fulltext", u"index"}, 146},
    {314, {u"function"}, 147},
    {314, {u"index"}, 149},
    {314, {u"login"}, 150},
    {314, {u"master", u"key"}, 151},
    {314, {u"message", u"type"}, 152},
    {314, {u"partition", u"function"}, 153},
    {314, {u"partition", u"scheme"}, 154},
    {314, {u"proc"}, 155},
    {314, {u"procedure"}, 155},
    {314, {u"queue"}, 156},
    {314, {u"remote", u"service", u"binding"}, 157},
    {314, {u"role"}, 158},
    {314, {u"route"}, 159},
    {314, {u"rule"}, 160},
    {314, {u"schema"}, 161},
    {314, {u"service"}, 162},
    {314, {u"signature"}, 163},
    {314, {u"statistics"}, 164},
    {314, {u"symmetric", u"key"}, 165},
    {314, {u"synonym"}, 166},
    {314, {u"table"}, 167},
    {314, {u"trigger"}, 168},
    {314, {u"type"}, 169},
    {314, {u"user"}, 170},
    {314, {u"view"}, 171},
    {314, {u"xml", u"schema", u"collection"}, 172},
    // IF
    {305, {}, 46},
    // ENABLE
    {438, {u"trigger"}, 173},
    // END
    {313, {u"conversation"}, 174},
    // EXEC
    {439, {u" "}, 216},
    {439, {u"as", u"caller"}, 175},
    {439, {u"as", u"login"}, 175},
    {439, {u"as", u"user"}, 175},
    // EXECUTE
    {440, {u" "}, 216},
    {440, {u"as", u"caller"}, 175},
    {440, {u"as", u"login"}, 175},
    {440, {u"as", u"user"}, 175},
    // FETCH
    {334, {}, 176},
    // GO
    {463, {}, 49},
    // GOTO
    {441, {}, 177},
    // GRANT
    {423, {}, 55},
    // INSERT
    {302, {}, 5},
    // KILL
    {442, {}, 178},
    {442, {u" "}, 178},
    {442, {u"kill", u"query", u"notification", u"subscription"}, 179},
    {442, {u"stats"}, 180},
    // code 296
    {296, {u"table"}, 622},
    // MOVE
    {445, {u"conversation"}, 181},
    // MERGE
    {418, {}, 29},
    // OPEN
    {443, {u" "}, 182},
    {443, {u"master", u"key"}, 183},
    {443, {u"symmetric", u"key"}, 184},
    // PRINT
    {446, {}, 185},
    // RAISERROR
    {447, {}, 186},
    // READTEXT
    {448, {}, 54},
    // RECEIVE
    {449, {}, 187},
    // RECONFIGURE (keyword class 13: scanned as an identifier, so never matched)
    {450, {}, 188},
    // RESTORE
    {451, {u"database"}, 189},
    {451, {u"filelistonly"}, 190},
    {451, {u"headeronly"}, 191},
    {451, {u"labelonly"}, 192},
    {451, {u"log"}, 193},
    {451, {u"master", u"key"}, 194},
    {451, {u"rewindonly"}, 195},
    {451, {u"service", u"master", u"key"}, 196},
    {451, {u"verifyonly"}, 197},
    // RETURN
    {427, {}, 199},
    // REVERT
    {517, {}, 198},
    // REVOKE
    {422, {}, 53},
    // ROLLBACK
    {420, {u" "}, 220},
    {420, {u"tran"}, 220},
    {420, {u"transaction"}, 220},
    {420, {u"work"}, 220},
    // SAVE
    {444, {u" "}, 200},
    {444, {u"tran"}, 200},
    {444, {u"transaction"}, 200},
    // SELECT
    {301, {}, 2},
    // SEND
    {452, {u"on", u"conversation"}, 202},
    // SET
    {325, {}, 203},
    // SETUSER
    {453, {}, 204},
    // SHUTDOWN (keyword class 13: scanned as an identifier, so never matched)
    {454, {}, 205},
    // TRUNCATE
    {424, {u"table"}, 56},
    // UPDATE
    {304, {u" "}, 4},
    {304, {u"statistics"}, 209},
    // UPDATETEXT
    {457, {}, 210},
    // USE
    {458, {}, 211},
    // WAITFOR
    {459, {}, 212},
    // WHILE
    {460, {}, 47},
    // WITH
    {311, {u"xmlnamespaces"}, 214},
    // WRITETEXT (keyword class 13: scanned as an identifier, so never matched)
    {461, {}, 215},
};

// The Oracle statement starts; the same table serves every vendor without a
// table of its own.
const TCmdDef OracleCmdDefs[] = {
    // ALTER (426)
    {426, {u"cluster"}, 228},
    {426, {u"database"}, 229},
    {426, {u"dimension"}, 230},
    {426, {u"diskgroup"}, 231},
    {426, {u"function"}, 232},
    {426, {u"index", u" "}, 233},
    {426, {u"indextype"}, 234},
    {426, {u"java"}, 235},
    {426, {u"materialized", u"view", u" "}, 236},
    {426, {u"materialized", u"view", u"log"}, 237},
    {426, {u"operator"}, 238},
    {426, {u"outline"}, 239},
    {426, {u"package"}, 240},
    {426, {u"procedure"}, 241},
    {426, {u"profile"}, 242},
    {426, {u"resource", u"cost"}, 243},
    {426, {u"role"}, 244},
    {426, {u"rollback", u"segment"}, 245},
    {426, {u"sequence"}, 246},
    {426, {u"session"}, 247},
    {426, {u"system"}, 248},
    {426, {u"table"}, 31},
    {426, {u"tablespace"}, 249},
    {426, {u"trigger"}, 250},
    {426, {u"type"}, 251},
    {426, {u"user"}, 252},
    {426, {u"view"}, 253},
    // ANALYZE (465)
    {465, {}, 254},
    // ASSOCIATE (466)
    {466, {u"statistics"}, 255},
    // AUDIT (467)
    {467, {}, 256},
    // CALL (468)
    {468, {}, 257},
    // COMMENT (469)
    {469, {}, 258},
    // COMMIT (419)
    {419, {}, 259},
    // CREATE (307)
    {307, {u"bitmap", u"index"}, 269},
    {307, {u"cluster"}, 260},
    {307, {u"context"}, 261},
    {307, {u"controlfile"}, 262},
    {307, {u"database", u" "}, 263},
    {307, {u"database", u"link"}, 264},
    {307, {u"dimension"}, 265},
    {307, {u"directory"}, 266},
    {307, {u"diskgroup"}, 267},
    {307, {u"force", u"view"}, 294},
    {307, {u"function"}, 21},
    {307, {u"global", u"temp", u"table"}, 6},
    {307, {u"global", u"temporary", u"table"}, 6},
    {307, {u"index"}, 269},
    {307, {u"indextype"}, 270},
    {307, {u"java"}, 271},
    {307, {u"library"}, 272},
    {307, {u"local", u"temp", u"table"}, 6},
    {307, {u"local", u"temporary", u"table"}, 6},
    {307, {u"materialized", u"view", u" "}, 273},
    {307, {u"materialized", u"view", u"log"}, 274},
    {307, {u"noforce", u"view"}, 294},
    {307, {u"operator"}, 275},
    {307, {u"or", u"replace", u"force", u"view"}, 294},
    {307, {u"or", u"replace", u"function"}, 21},
    {307, {u"or", u"replace", u"noforce", u"view"}, 294},
    {307, {u"or", u"replace", u"package", u" "}, 22},
    {307, {u"or", u"replace", u"package", u"body"}, 278},
    {307, {u"or", u"replace", u"procedure"}, 20},
    {307, {u"or", u"replace", u"public", u"synonym"}, 288},
    {307, {u"or", u"replace", u"synonym"}, 288},
    {307, {u"or", u"replace", u"trigger"}, 23},
    {307, {u"or", u"replace", u"type", u" "}, 24},
    {307, {u"or", u"replace", u"type", u"body"}, 292},
    {307, {u"or", u"replace", u"view"}, 294},
    {307, {u"outline"}, 276},
    {307, {u"package", u" "}, 22},
    {307, {u"package", u"body"}, 278},
    {307, {u"pfile"}, 279},
    {307, {u"procedure"}, 20},
    {307, {u"profile"}, 281},
    {307, {u"public", u"synonym"}, 288},
    {307, {u"restore", u"point"}, 282},
    {307, {u"role"}, 283},
    {307, {u"rollback", u"segment"}, 284},
    {307, {u"schema"}, 285},
    {307, {u"sequence"}, 286},
    {307, {u"spfile"}, 287},
    {307, {u"synonym"}, 288},
    {307, {u"table"}, 6},
    {307, {u"tablespace"}, 289},
    {307, {u"temp", u"table"}, 6},
    {307, {u"temporary", u"table"}, 6},
    {307, {u"trigger"}, 23},
    {307, {u"type", u" "}, 24},
    {307, {u"type", u"body"}, 292},
    {307, {u"unique", u"index"}, 269},
    {307, {u"user"}, 293},
    {307, {u"view"}, 294},
    // DELETE (303)
    {303, {}, 3},
    // DISASSOCIATE (470)
    {470, {u"statistics"}, 295},
    // DROP (314)
    {314, {u"cluster"}, 296},
    {314, {u"context"}, 297},
    {314, {u"database", u" "}, 298},
    {314, {u"database", u"link"}, 299},
    {314, {u"dimension"}, 300},
    {314, {u"directory"}, 301},
    {314, {u"diskgroup"}, 302},
    {314, {u"function"}, 303},
    {314, {u"index"}, 304},
    {314, {u"indextype"}, 305},
    {314, {u"java"}, 306},
    {314, {u"library"}, 307},
    {314, {u"materialized", u"view"}, 308},
    {314, {u"materialized", u"view", u"log"}, 309},
    {314, {u"operator"}, 310},
    {314, {u"outline"}, 311},
    {314, {u"package"}, 312},
    {314, {u"procedure"}, 313},
    {314, {u"profile"}, 314},
    {314, {u"restore", u"point"}, 315},
    {314, {u"role"}, 316},
    {314, {u"rollback", u"segment"}, 317},
    {314, {u"sequence"}, 318},
    {314, {u"synonym"}, 319},
    {314, {u"table"}, 320},
    {314, {u"tablespace"}, 321},
    {314, {u"trigger"}, 322},
    {314, {u"type", u" "}, 323},
    {314, {u"type", u"body"}, 324},
    {314, {u"user"}, 325},
    {314, {u"view"}, 326},
    // EXECUTE (440)
    {440, {u"immediate"}, 327},
    // EXPLAIN (471) (keyword class 13: never matches)
    {471, {u"plan"}, 328},
    // code 472 (no keyword has this code: never matches)
    {472, {u"database"}, 329},
    {472, {u"table"}, 330},
    // GRANT (423)
    {423, {}, 331},
    // INSERT (302)
    {302, {}, 5},
    // LOCK (473)
    {473, {u"table"}, 332},
    // MERGE (418)
    {418, {}, 29},
    // NOAUDIT (474)
    {474, {}, 333},
    // PURGE (475)
    {475, {}, 334},
    // RENAME (476)
    {476, {}, 335},
    // REVOKE (422)
    {422, {}, 336},
    // ROLLBACK (420)
    {420, {}, 337},
    // SAVEPOINT (421)
    {421, {}, 338},
    // SELECT (301)
    {301, {}, 2},
    // SET (325)
    {325, {u"constraint"}, 339},
    {325, {u"constraints"}, 339},
    {325, {u"role"}, 340},
    {325, {u"transaction"}, 341},
    // TRUNCATE (424)
    {424, {}, 342},
    // UPDATE (304)
    {304, {}, 4},
};

// The MySQL statement starts.
const TCmdDef MySqlCmdDefs[] = {
    // ALTER (426)
    {426, {u"database"}, 343},
    {426, {u"function"}, 344},
    {426, {u"procedure"}, 345},
    {426, {u"table"}, 31},
    {426, {u"view"}, 346},
    // ANALYZE (465) (keyword class 13: never matches)
    {465, {u"table"}, 347},
    // code 431 (no keyword has this code: never matches)
    {431, {u"table"}, 348},
    // CACHE (497)
    {497, {u"index"}, 349},
    // CALL (468)
    {468, {}, 350},
    // CASE (316)
    {316, {}, 351},
    // CHANGE (498)
    {498, {u"master", u"to"}, 352},
    // CHECK (499)
    {499, {u"table"}, 353},
    // CHECKSUM (500)
    {500, {u"table"}, 354},
    // CLOSE (429)
    {429, {}, 355},
    // COMMIT (419)
    {419, {}, 356},
    // CREATE (307)
    {307, {u"database"}, 357},
    {307, {u"definer", u"=", u"current_user", u"trigger"}, 361},
    {307, {u"definer", u"=", u"*", u"trigger"}, 361},
    {307, {u"fulltext", u"index"}, 358},
    {307, {u"function"}, 359},
    {307, {u"index"}, 358},
    {307, {u"or", u"replace", u"view"}, 363},
    {307, {u"or", u"replace", u"*", u"*", u"*", u"view"}, 363},
    {307, {u"procedure"}, 360},
    {307, {u"spatial", u"index"}, 358},
    {307, {u"table"}, 6},
    {307, {u"temp", u"table"}, 6},
    {307, {u"temporary", u"table"}, 6},
    {307, {u"trigger"}, 361},
    {307, {u"unique", u"index"}, 358},
    {307, {u"user"}, 362},
    {307, {u"view"}, 363},
    {307, {u"*", u"*", u"*", u"*", u"*", u"view"}, 363},
    // code 435 (no keyword has this code: never matches)
    {435, {u"prepare"}, 392},
    // DECLARE (315)
    {315, {}, 364},
    // DELETE (303)
    {303, {}, 3},
    // DESCRIBE (482) (keyword class 13: never matches)
    {482, {}, 365},
    // DO (501)
    {501, {}, 366},
    // DROP (314)
    {314, {u"database"}, 367},
    {314, {u"function"}, 368},
    {314, {u"index"}, 369},
    {314, {u"prepare"}, 393},
    {314, {u"procedure"}, 370},
    {314, {u"table"}, 371},
    {314, {u"temporary", u"table"}, 371},
    {314, {u"trigger"}, 372},
    {314, {u"user"}, 373},
    {314, {u"view"}, 374},
    // code 440 (no keyword has this code: never matches)
    {440, {}, 375},
    // FETCH (334)
    {334, {}, 376},
    // code 484 (no keyword has this code: never matches)
    {484, {}, 377},
    // GRANT (423) (keyword class 13: never matches)
    {423, {}, 378},
    // HANDLER (502)
    {502, {}, 379},
    // IF (305)
    {305, {}, 380},
    // INSERT (302)
    {302, {}, 5},
    // ITERATE (488)
    {488, {}, 381},
    // KILL (442) (keyword class 13: never matches)
    {442, {}, 382},
    // LEAVE (489)
    {489, {}, 383},
    // LOAD (503) (keyword class 13: never matches)
    {503, {u"data", u"from", u"master"}, 385},
    {503, {u"data", u"infile"}, 384},
    {503, {u"index", u"into", u"cache"}, 386},
    {503, {u"table"}, 387},
    // LOCK (473)
    {473, {u"table"}, 388},
    // LOOP (490)
    {490, {}, 389},
    // OPEN (443)
    {443, {}, 390},
    // OPTIMIZE (504) (keyword class 13: never matches)
    {504, {u"local", u"table"}, 391},
    {504, {u"no_write_to_binlog", u"table"}, 391},
    {504, {u"table"}, 391},
    // code 491 (no keyword has this code: never matches)
    {491, {}, 394},
    // PURGE (475) (keyword class 13: never matches)
    {475, {u"binary", u"logs"}, 395},
    {475, {u"logs"}, 395},
    {475, {u"master", u"logs"}, 395},
    // RELEASE (493) (keyword class 13: never matches)
    {493, {u"savepoint"}, 400},
    // RENAME (476)
    {476, {u"table"}, 398},
    {476, {u"user"}, 401},
    // code 506 (no keyword has this code: never matches)
    {506, {u"local", u"table"}, 399},
    {506, {u"no_write_to_binlog", u"table"}, 399},
    {506, {u"table"}, 399},
    // REPEAT (494)
    {494, {}, 396},
    // REPLACE (505)
    {505, {}, 397},
    // code 507 (no keyword has this code: never matches)
    {507, {u" "}, 409},
    {507, {u"master"}, 403},
    {507, {u"slave"}, 404},
    // code 451 (no keyword has this code: never matches)
    {451, {u"table"}, 405},
    // REVOKE (422) (keyword class 13: never matches)
    {422, {}, 406},
    // ROLLBACK (420)
    {420, {}, 407},
    // SAVEPOINT (421)
    {421, {}, 408},
    // SELECT (301)
    {301, {}, 2},
    // SET (325)
    {325, {u" "}, 410},
    {325, {u"autocommit"}, 411},
    {325, {u"global", u"sql_slave_skip_counter"}, 445},
    {325, {u"global", u"transaction"}, 412},
    {325, {u"PASSWORD"}, 413},
    {325, {u"session", u"transaction"}, 412},
    {325, {u"sql_log_bin"}, 446},
    {325, {u"transaction"}, 412},
    // SHOW (508)
    {508, {u"bdb", u"logs"}, 429},
    {508, {u"binlog", u"events"}, 438},
    {508, {u"character", u"set"}, 415},
    {508, {u"collation"}, 416},
    {508, {u"columns"}, 417},
    {508, {u"create", u"database"}, 414},
    {508, {u"create", u"function"}, 420},
    {508, {u"create", u"procedure"}, 421},
    {508, {u"create", u"table"}, 418},
    {508, {u"create", u"view"}, 419},
    {508, {u"databases"}, 422},
    {508, {u"engines"}, 423},
    {508, {u"errors"}, 424},
    {508, {u"full", u"columns"}, 417},
    {508, {u"function", u"status"}, 426},
    {508, {u"global", u"status"}, 432},
    {508, {u"global", u"variables"}, 436},
    {508, {u"grants"}, 425},
    {508, {u"index"}, 427},
    {508, {u"innodb", u"status"}, 428},
    {508, {u"logs"}, 429},
    {508, {u"master", u"logs"}, 439},
    {508, {u"master", u"status"}, 440},
    {508, {u"open", u"tables"}, 434},
    {508, {u"privileges"}, 430},
    {508, {u"procedure", u"status"}, 426},
    {508, {u"processlist"}, 431},
    {508, {u"session", u"status"}, 432},
    {508, {u"slave", u"hosts"}, 441},
    {508, {u"slave", u"status"}, 442},
    {508, {u"status"}, 432},
    {508, {u"storage", u"engines"}, 423},
    {508, {u"table", u"status"}, 433},
    {508, {u"tables"}, 434},
    {508, {u"triggers"}, 435},
    {508, {u"session", u"variables"}, 436},
    {508, {u"variables"}, 436},
    {508, {u"warnings"}, 437},
    // code 312 (no keyword has this code: never matches)
    {312, {u"slave"}, 443},
    {312, {u"transaction"}, 444},
    // code 509 (no keyword has this code: never matches)
    {509, {u"slave"}, 447},
    // code 424 (no keyword has this code: never matches)
    {424, {}, 448},
    // UNLOCK (510) (keyword class 13: never matches)
    {510, {u"table"}, 449},
    // UPDATE (304)
    {304, {}, 4},
    // USE (458)
    {458, {}, 450},
    // WHILE (460)
    {460, {}, 451},
};

// The DB2 statement starts. The word holding blanks in the SET group can never
// equal a token.
const TCmdDef Db2CmdDefs[] = {
    // ALLOCATE (480) (keyword class 13: never matches)
    {480, {u"cursor"}, 461},
    // ALTER (426)
    {426, {u"bufferpool"}, 462},
    {426, {u"database", u"partition", u"group"}, 463},
    {426, {u"function"}, 464},
    {426, {u"method"}, 465},
    {426, {u"nickname"}, 466},
    {426, {u"procedure"}, 467},
    {426, {u"sequence"}, 468},
    {426, {u"server"}, 469},
    {426, {u"table"}, 31},
    {426, {u"tablespace"}, 471},
    {426, {u"type"}, 472},
    {426, {u"user", u"mapping"}, 473},
    {426, {u"view"}, 474},
    {426, {u"wrapper"}, 475},
    // ASSOCIATE (466) (keyword class 13: never matches)
    {466, {u"locators"}, 476},
    // BEGIN (351)
    {351, {u"declare", u"section"}, 477},
    // CALL (468)
    {468, {}, 478},
    // CASE (316)
    {316, {}, 479},
    // CLOSE (429)
    {429, {}, 480},
    // COMMENT (469) (keyword class 13: never matches)
    {469, {}, 481},
    // COMMIT (419)
    {419, {}, 482},
    // CONNECT (481)
    {481, {}, 483},
    // CREATE (307)
    {307, {u"alias"}, 484},
    {307, {u"bufferpool"}, 485},
    {307, {u"database", u"partition", u"group"}, 486},
    {307, {u"distinct", u"type"}, 487},
    {307, {u"eventmonitor"}, 488},
    {307, {u"function", u" "}, 489},
    {307, {u"function", u"mapping"}, 490},
    {307, {u"index", u" "}, 26},
    {307, {u"index", u"extension"}, 492},
    {307, {u"method"}, 493},
    {307, {u"nickname"}, 494},
    {307, {u"procedure"}, 495},
    {307, {u"schema"}, 496},
    {307, {u"sequence"}, 497},
    {307, {u"server"}, 498},
    {307, {u"table"}, 6},
    {307, {u"tablespace"}, 499},
    {307, {u"transform"}, 500},
    {307, {u"trigger"}, 501},
    {307, {u"type", u" "}, 502},
    {307, {u"type", u"mapping"}, 503},
    {307, {u"user", u"mapping"}, 504},
    {307, {u"view"}, 7},
    {307, {u"wrapper"}, 505},
    {307, {u"*", u"index"}, 26},
    // DECLARE (315)
    {315, {u"global", u"temporary", u"table"}, 507},
    {315, {u"*", u"cursor"}, 506},
    // DELETE (303)
    {303, {}, 3},
    // DESCRIBE (482) (keyword class 13: never matches)
    {482, {}, 508},
    // DISCONNECT (483) (keyword class 13: never matches)
    {483, {}, 509},
    // DROP (314)
    {314, {u" "}, 510},
    {314, {u"table"}, 30},
    // END (313)
    {313, {u"declare", u"section"}, 511},
    // EXECUTE (440)
    {440, {u" "}, 512},
    {440, {u"immediate"}, 513},
    // EXPLAIN (471)
    {471, {}, 514},
    // FETCH (334)
    {334, {}, 515},
    // code 484 (no keyword has this code: never matches)
    {484, {u"event", u"monitor"}, 516},
    {484, {u"package", u"cache"}, 517},
    // FOR (306)
    {306, {}, 518},
    // FREE (485)
    {485, {u"locator"}, 519},
    // GET (486) (keyword class 13: never matches)
    {486, {u"diagnostics"}, 520},
    // GOTO (441)
    {441, {}, 521},
    // GRANT (423) (keyword class 13: never matches)
    {423, {}, 522},
    // IF (305)
    {305, {}, 523},
    // INCLUDE (487)
    {487, {}, 524},
    // INSERT (302)
    {302, {}, 5},
    // ITERATE (488)
    {488, {}, 525},
    // LEAVE (489)
    {489, {}, 526},
    // LOCK (473)
    {473, {u"table"}, 527},
    // LOOP (490)
    {490, {}, 528},
    // MERGE (418)
    {418, {}, 29},
    // OPEN (443)
    {443, {}, 529},
    // PREPARE (491)
    {491, {}, 530},
    // REFRESH (492)
    {492, {u"table"}, 531},
    // RELEASE (493)
    {493, {u" "}, 532},
    {493, {u"savepoint"}, 533},
    // RENAME (476) (keyword class 13: never matches)
    {476, {u" "}, 534},
    {476, {u"TABLESPACE"}, 535},
    // REPEAT (494)
    {494, {}, 536},
    // RESIGNAL (495)
    {495, {}, 537},
    // RETURN (427)
    {427, {}, 538},
    // REVOKE (422) (keyword class 13: never matches)
    {422, {}, 539},
    // ROLLBACK (420)
    {420, {}, 540},
    // SAVEPOINT (421)
    {421, {}, 541},
    // SELECT (301)
    {301, {}, 2},
    // SET (325)
    {325, {u"connection"}, 542},
    {325, {u" "}, 562},
    {325, {u"connection"}, 542},
    {325, {u"current default transform group"}, 543},
    {325, {u"current", u"degree"}, 544},
    {325, {u"current", u"explain", u"mode"}, 545},
    {325, {u"current", u"explain", u"snapshot"}, 546},
    {325, {u"current", u"isolation"}, 547},
    {325, {u"current", u"lock", u"timeout"}, 548},
    {325, {u"current", u"maintained", u"table", u"types"}, 549},
    {325, {u"current", u"package", u"path"}, 550},
    {325, {u"current", u"packageset"}, 551},
    {325, {u"current", u"query", u"optimization"}, 552},
    {325, {u"current", u"refresh", u"age"}, 553},
    {325, {u"encryption", u"password"}, 554},
    {325, {u"event", u"monitor", u"state"}, 555},
    {325, {u"integrity"}, 556},
    {325, {u"passthru"}, 557},
    {325, {u"path"}, 558},
    {325, {u"schema"}, 559},
    {325, {u"server", u"option"}, 560},
    {325, {u"session", u"authorization"}, 561},
    // SIGNAL (496)
    {496, {}, 564},
    // TERMINATE (511)
    {511, {}, 563},
    // UPDATE (304)
    {304, {}, 4},
    // WHILE (460)
    {460, {}, 567},
};

bool IsLayoutOrDelimiter(const TSourceToken* T) {
  return (T->TokenCode >= cBlockComment && T->TokenCode <= cLineBreak) ||
         T->TokenType == ttSemicolon;
}

TSourceToken* NextSolid(const TSourceToken* T) {
  return T != nullptr && T->Container != nullptr ? T->Container->SolidNeighbour(T, 1, false)
                                                 : nullptr;
}

TSourceToken* PrevSolid(const TSourceToken* T) {
  return T != nullptr && T->Container != nullptr ? T->Container->SolidNeighbour(T, -1, false)
                                                 : nullptr;
}

// A SELECT follows the opening parenthesis T, with only further opening
// parentheses in between.
bool SelectFollowsParen(const TSourceToken* T) {
  if (T == nullptr || T->Container == nullptr) return false;
  return T->Container->FindTokenCodeAhead(T->ListIndex, kwSelect, 1, u"(") > 0;
}

bool HasCode(const TSourceToken* T, int32_t Code) { return T != nullptr && T->TokenCode == Code; }
bool HasType(const TSourceToken* T, uint8_t Type) { return T != nullptr && T->TokenType == Type; }
bool IsWord(const TSourceToken* T, WideStringView Word) {
  return T != nullptr && SameWideText(WideLowerCaseText(T->SourceCode), Word);
}
int CurType(const TCustomSqlStatement* Current) {
  return Current != nullptr ? Current->SqlStatementType : -1;
}
bool IsRoutineType(int Type) { return Type >= 40 && Type <= 45; }

// previous is GRANT or a comma, inside a GRANT
bool GrantListRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stGrant &&
         (HasCode(Prev, kwGrant) || HasType(Prev, ttComma));
}

// inside a MERGE after THEN
bool MergeThenRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  return CurType(Current) == stMerge && HasCode(Prev, kwThen);
}

// the event list of a CREATE or ALTER TRIGGER
bool TriggerEventRule(const TCustomSqlStatement* Current, const TSourceToken* Prev) {
  int type = CurType(Current);
  if (type != 41 && type != 44) return false;
  return HasCode(Prev, kwFor) || HasType(Prev, ttComma) || IsWord(Prev, u"after") ||
         IsWord(Prev, u"of");
}

// Context rules for a SELECT, DELETE, UPDATE or INSERT met inside a statement:
// true when the token stays in the current statement.
bool KeepsInside(int MatchedType, TSourceToken* Token, TSourceToken* Prev,
                 TCustomSqlStatement* Current, bool MssqlFamily, bool Access) {
  switch (MatchedType) {
    case stSelect: {
      if (HasType(Prev, ttLeftParenthesis)) return true;
      if (Prev != nullptr &&
          (Prev->TokenCode == kwUnion || Prev->TokenCode == kwIntersect ||
           Prev->TokenCode == kwMinus || Prev->TokenCode == kwExcept ||
           Prev->TokenCode == kwReturn))
        return true;
      if (HasCode(Prev, kwAs) &&
          (CurType(Current) == stCreateTable || CurType(Current) == stCreateView))
        return true;
      if (HasCode(Prev, kwAll) && HasCode(PrevSolid(Prev), kwUnion)) return true;
      if (!MssqlFamily) return CurType(Current) == stInsert;
      if (HasCode(Prev, kwFor) &&
          (CurType(Current) == stMssqlSet || CurType(Current) == stDeclare))
        return true;
      switch (CurType(Current)) {
        case stInsert:
          return false;
        case stGrant:
          return HasCode(Prev, kwGrant) || HasType(Prev, ttComma);
        case stCreateView:
          return true;
        case stAlterView:
          return !Access;
        case stAccessTransform:
          return Access;
        default:
          return false;
      }
    }
    case stDelete:
      if (HasCode(Prev, kwOn)) return true;
      return MssqlFamily && (MergeThenRule(Current, Prev) || GrantListRule(Current, Prev) ||
                             TriggerEventRule(Current, Prev));
    case stUpdate: {
      if (HasCode(Prev, kwOn) || HasCode(Prev, kwFor)) return true;
      TSourceToken* next = NextSolid(Token);
      if (HasType(next, ttLeftParenthesis) && !SelectFollowsParen(next)) return true;
      return MssqlFamily && (MergeThenRule(Current, Prev) || GrantListRule(Current, Prev) ||
                             TriggerEventRule(Current, Prev));
    }
    case stInsert:
      if (!MssqlFamily) return false;
      return MergeThenRule(Current, Prev) ||
             (CurType(Current) == stBulkInsert && HasCode(Prev, kwBulk)) ||
             GrantListRule(Current, Prev) || TriggerEventRule(Current, Prev);
    default:
      return false;
  }
}

// Status 11 on every token after the INSERT token through the first solid
// VALUES, GO, delimiter, SELECT, EXECUTE or EXEC (included), else to the end.
void MarkInsertRun(TSourceToken* InsertToken) {
  TSourceTokenList* list = InsertToken->Container;
  if (list == nullptr || InsertToken->ListIndex < 0) return;
  for (int i = InsertToken->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    t->TokenStatus = tsClaimed;
    if (!t->IsSolid()) continue;
    if (t->TokenCode == kwValues || t->TokenCode == kwGo || t->TokenType == ttSemicolon ||
        t->TokenCode == kwSelect || t->TokenCode == kwExecute || t->TokenCode == kwExec)
      break;
  }
}

// Status 11 on the solid tokens after GRANT up to (not including) the first GO,
// delimiter or TO.
void MarkGrantRun(TSourceToken* GrantToken) {
  TSourceTokenList* list = GrantToken->Container;
  if (list == nullptr || GrantToken->ListIndex < 0) return;
  for (int i = GrantToken->ListIndex + 1; i < list->GetCount(); ++i) {
    TSourceToken* t = list->GetSourceTokens(i);
    if (!t->IsSolid()) continue;
    if (t->TokenCode == kwGo || t->TokenType == ttSemicolon || t->TokenCode == kwTo) break;
    t->TokenStatus = tsClaimed;
  }
}

TCustomSqlStatement* Make(TLzStmtClass Class, uint8_t Vendor) {
  return NewStatementOfClass(Class, Vendor);
}

// A new statement whose type is then the matched type.
TCustomSqlStatement* MakeMatched(TLzStmtClass Class, uint8_t Vendor, int MatchedType) {
  TCustomSqlStatement* s = NewStatementOfClass(Class, Vendor);
  s->SqlStatementType = static_cast<uint16_t>(MatchedType);
  return s;
}

// An unknown statement carrying the matched type.
TCustomSqlStatement* MakeUnknown(uint8_t Vendor, int MatchedType) {
  auto* s = new TUnknownSqlStatement(Vendor);
  s->SqlStatementType = static_cast<uint16_t>(MatchedType);
  return s;
}

bool IsDropDbObjectType(int T) {
  return (T >= 134 && T <= 147) || (T >= 150 && T <= 154) || (T >= 156 && T <= 166) ||
         (T >= 168 && T <= 170) || T == 172;
}

}  // namespace dbcmds_cpp

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

void TLzSqlCmds::AddCmd(TLzCmdTable Which, int32_t Code,
                        std::initializer_list<const char16_t*> Words, uint16_t Type) {
  using namespace dbcmds_cpp;
  TLzSqlCmd cmd;
  cmd.TokenCode = Code;
  size_t k = 0;
  for (const char16_t* w : Words)
    if (k < cmd.Words.size()) cmd.Words[k++] = w;
  cmd.StatementType = Type;
  Tables[Which].push_back(std::move(cmd));
  ++Counts[Which];
}

void TLzSqlCmds::BuildMssqlCmds() {
  using namespace dbcmds_cpp;
  Tables[ctMssql].clear();
  Counts[ctMssql] = 0;
  for (const TCmdDef& d : MssqlCmdDefs) AddCmd(ctMssql, d.Code, d.Words, d.Type);
}

// The SQL Server table with the two Access statements: PARAMETERS after the
// last OPEN entry, TRANSFORM after the TRUNCATE entry.
void TLzSqlCmds::BuildAccessCmds() {
  using namespace dbcmds_cpp;
  Tables[ctAccess].clear();
  Counts[ctAccess] = 0;
  for (const TCmdDef& d : MssqlCmdDefs) {
    AddCmd(ctAccess, d.Code, d.Words, d.Type);
    if (d.Code == 443 && d.Type == 184) AddCmd(ctAccess, 528, {}, 653);
    if (d.Code == 424 && d.Type == 56) AddCmd(ctAccess, 527, {}, 652);
  }
}

void TLzSqlCmds::BuildOracleCmds() {
  using namespace dbcmds_cpp;
  Tables[ctOracle].clear();
  Counts[ctOracle] = 0;
  for (const TCmdDef& d : OracleCmdDefs) AddCmd(ctOracle, d.Code, d.Words, d.Type);
}

void TLzSqlCmds::BuildDb2Cmds() {
  using namespace dbcmds_cpp;
  Tables[ctDb2].clear();
  Counts[ctDb2] = 0;
  for (const TCmdDef& d : Db2CmdDefs) AddCmd(ctDb2, d.Code, d.Words, d.Type);
}

void TLzSqlCmds::BuildMySqlCmds() {
  using namespace dbcmds_cpp;
  Tables[ctMySql].clear();
  Counts[ctMySql] = 0;
  for (const TCmdDef& d : MySqlCmdDefs) AddCmd(ctMySql, d.Code, d.Words, d.Type);
}

const std::vector<TLzSqlCmd>& TLzSqlCmds::CmdTable(TLzCmdTable Which) {
  if (Counts[Which] == 0) {
    switch (Which) {
      case ctMssql: BuildMssqlCmds(); break;
      case ctOracle: BuildOracleCmds(); break;
      case ctDb2: BuildDb2Cmds(); break;
      case ctMySql: BuildMySqlCmds(); break;
      case ctAccess: BuildAccessCmds(); break;
      default: break;
    }
  }
  return Tables[Which];
}

int32_t TLzSqlCmds::LookupMssql(TSourceToken* Token) { return Match(Token, CmdTable(ctMssql)); }
int32_t TLzSqlCmds::LookupOracle(TSourceToken* Token) { return Match(Token, CmdTable(ctOracle)); }
int32_t TLzSqlCmds::LookupDb2(TSourceToken* Token) { return Match(Token, CmdTable(ctDb2)); }
int32_t TLzSqlCmds::LookupMySql(TSourceToken* Token) { return Match(Token, CmdTable(ctMySql)); }
int32_t TLzSqlCmds::LookupAccess(TSourceToken* Token) { return Match(Token, CmdTable(ctAccess)); }

// ---------------------------------------------------------------------------
// Matching
// ---------------------------------------------------------------------------

int32_t TLzSqlCmds::Match(TSourceToken* Token, const std::vector<TLzSqlCmd>& Table) {
  using namespace dbcmds_cpp;
  int32_t result = 1;
  if (Token == nullptr || Token->TokenCode == cIdentifier) return result;
  int depth = 0;
  for (const TLzSqlCmd& entry : Table) {
    if (entry.TokenCode != Token->TokenCode) {
      if (depth == 0) continue;
      return result;  // the entries of the token's code are passed
    }
    depth = std::max(depth, 1);
    TSourceToken* t = Token;
    bool nextEntry = false;
    for (int k = 1; k <= 6; ++k) {
      const WideString& word = entry.Words[static_cast<size_t>(k - 1)];
      if (word.empty()) return entry.StatementType;  // first complete pattern wins
      if (word == u" ") result = entry.StatementType;
      t = NextSolid(t);
      if (t == nullptr) return result;
      bool matched = (word == u"*" && depth <= k) ||
                     SameWideText(WideLowerCaseText(t->SourceCode), word);
      if (!matched) {
        if (depth > k) return result;
        nextEntry = true;
        break;
      }
      depth = std::max(depth, k + 1);
    }
    if (!nextEntry) return entry.StatementType;  // all six words matched
  }
  return result;
}

int32_t TLzSqlCmds::MssqlStatementTypeAt(TSourceToken* Token) {
  using namespace dbcmds_cpp;
  if (Token == nullptr) return 1;
  if (Token->TokenType == ttLeftParenthesis) return SelectFollowsParen(Token) ? 2 : 1;
  int32_t type = LookupMssql(Token);
  return type == 216 ? 1 : type;
}

// ---------------------------------------------------------------------------
// Creators
// ---------------------------------------------------------------------------

TCustomSqlStatement* TLzSqlCmds::NewStatementAt(TSourceToken* Token, uint8_t Vendor,
                                                 uint8_t State,
                                                 TCustomSqlStatement* CurrentStatement) {
  if (Token == nullptr) {
    LastType = 1;
    return nullptr;
  }
  switch (Vendor) {
    case 0: return NewMssqlStatement(Token, Vendor, State, CurrentStatement, false);
    case 2: return NewMySqlStatement(Token, Vendor, State, CurrentStatement);
    case 3: return NewAccessStatement(Token, Vendor, State, CurrentStatement);
    case 5: return NewDb2Statement(Token, Vendor, State, CurrentStatement);
    default: return NewOracleStatement(Token, Vendor, State, CurrentStatement);
  }
}

TCustomSqlStatement* TLzSqlCmds::NewWithStatement(TSourceToken* Token, uint8_t Vendor) {
  using namespace dbcmds_cpp;
  TSourceTokenList* list = Token->Container;
  if (list == nullptr || Token->ListIndex < 0) return nullptr;
  const int count = list->GetCount();
  for (int as = Token->ListIndex + 1; as < count; ++as) {
    if (list->GetSourceTokens(as)->TokenCode != kwAs) continue;
    int depth = 0;
    for (int i = as + 1; i < count; ++i) {
      TSourceToken* t = list->GetSourceTokens(i);
      if (!t->IsSolid()) continue;
      if (t->TokenType == ttLeftParenthesis) {
        ++depth;
        continue;
      }
      if (t->TokenType == ttRightParenthesis) {
        --depth;
        continue;
      }
      if (depth != 0) continue;
      TCustomSqlStatement* s = nullptr;
      switch (t->TokenCode) {
        case kwDelete:
          s = Make(TLzStmtClass::DeleteWith, Vendor);
          LastType = stDelete;
          break;
        case kwInsert:
          s = Make(TLzStmtClass::InsertWith, Vendor);
          LastType = stInsert;
          s->NodeMark = 1;
          MarkInsertRun(t);
          break;
        case kwSelect:
          s = Make(TLzStmtClass::SelectWith, Vendor);
          LastType = stSelect;
          break;
        case kwUpdate:
          s = Make(TLzStmtClass::UpdateWith, Vendor);
          s->NodeMark = 1;
          LastType = stUpdate;
          break;
        default:
          break;
      }
      if (s != nullptr) {
        for (int j = Token->ListIndex + 1; j <= i; ++j) list->GetSourceTokens(j)->TokenStatus = tsClaimed;
        return s;
      }
    }
  }
  return nullptr;
}

TCustomSqlStatement* TLzSqlCmds::NewMssqlStatement(TSourceToken* Token, uint8_t Vendor,
                                                    uint8_t State, TCustomSqlStatement* Current,
                                                    bool Access) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttLeftParenthesis)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == kwWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  const int matched = Access ? LookupAccess(Token) : LookupMssql(Token);
  LastType = static_cast<uint16_t>(matched);
  TSourceToken* prev = PrevSolid(Token);
  const bool inside = State != 0;
  const int current = CurType(Current);

  if (IsDropDbObjectType(matched)) return MakeMatched(TLzStmtClass::MssqlDropDbObject, 0, matched);

  switch (matched) {
    case 1:
      return Token->TokenCode == tcLabel ? Make(TLzStmtClass::MssqlLabel, Vendor) : nullptr;
    case stSelect:
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      return Make(TLzStmtClass::Select, Vendor);
    case stDelete:
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      return Make(TLzStmtClass::Delete, Vendor);
    case stUpdate: {
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      TCustomSqlStatement* s = Make(TLzStmtClass::Update, Vendor);
      s->NodeMark = 1;
      return s;
    }
    case stInsert: {
      if (inside && KeepsInside(matched, Token, prev, Current, true, Access)) return nullptr;
      TCustomSqlStatement* s = Make(TLzStmtClass::Insert, Vendor);
      s->NodeMark = 1;
      MarkInsertRun(Token);
      return s;
    }
    case stCreateTable:
      return Make(TLzStmtClass::CreateTable, Vendor);
    case stCreateView:
      return Make(TLzStmtClass::CreateView, Vendor);
    case stAlterView:
      if (Access) return MakeUnknown(Vendor, matched);
      return Make(TLzStmtClass::CreateView, Vendor);
    case 26:
      return Make(TLzStmtClass::CreateIndex, Vendor);
    case stMerge:
      if (inside && current == stSelect) {
        TSourceToken* next = NextSolid(Token);
        if (HasCode(next, kwUnion) || HasCode(next, kwJoin)) return nullptr;
      }
      return MakeMatched(TLzStmtClass::Merge, Vendor, matched);
    case stAlterTable:
      return Make(TLzStmtClass::AlterTable, Vendor);
    case 40:
    case 43:
      return MakeMatched(TLzStmtClass::MssqlCreateProcedure, Vendor, matched);
    case 41:
    case 44:
      return MakeMatched(TLzStmtClass::MssqlCreateTrigger, Vendor, matched);
    case 42:
    case 45:
      return MakeMatched(TLzStmtClass::MssqlCreateFunction, Vendor, matched);
    case 46:
    case 47: {
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlIfElse, Vendor, matched);
      s->NodeMark = 1;
      return s;
    }
    case 49:
      return Make(TLzStmtClass::MssqlGo, Vendor);
    case 50:
    case 51:
    case 52:
    case 53:
    case 54:
      return MakeMatched(TLzStmtClass::MssqlDummyStmt, Vendor, matched);
    case stGrant: {
      if (inside && HasCode(prev, kwWith)) return nullptr;
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::MssqlGrant, Vendor, matched);
      MarkGrantRun(Token);
      return s;
    }
    case 56: return Make(TLzStmtClass::MssqlTruncateTable, Vendor);
    case 91: return Make(TLzStmtClass::MssqlBeginDialog, Vendor);
    case 93: return Make(TLzStmtClass::MssqlBeginTran, Vendor);
    case 94: return Make(TLzStmtClass::MssqlBreak, Vendor);
    case stBulkInsert: return Make(TLzStmtClass::MssqlBulkInsert, Vendor);
    case 96: return Make(TLzStmtClass::MssqlClose, Vendor);
    case 99: return Make(TLzStmtClass::MssqlContinue, Vendor);
    case 130: return Make(TLzStmtClass::MssqlDeallocate, Vendor);
    case stDeclare: return Make(TLzStmtClass::MssqlDeclare, Vendor);
    case 133:
    case 173:
      if (current == stAlterTable) return nullptr;
      return MakeUnknown(Vendor, matched);
    case 149: return Make(TLzStmtClass::MssqlDropIndex, Vendor);
    case 155: return Make(TLzStmtClass::MssqlDropProcedure, 0);
    case 167: return Make(TLzStmtClass::MssqlDropTable, Vendor);
    case 171: return Make(TLzStmtClass::MssqlDropView, Vendor);
    case 174: return Make(TLzStmtClass::MssqlEndConversation, Vendor);
    case 175:
      if (inside && IsRoutineType(current) && (HasCode(prev, kwWith) || HasType(prev, ttComma)))
        return nullptr;
      return MakeMatched(TLzStmtClass::MssqlExecuteAs, Vendor, matched);
    case 176: return Make(TLzStmtClass::MssqlFetch, Vendor);
    case 177: return Make(TLzStmtClass::MssqlGoTo, Vendor);
    case 182: return Make(TLzStmtClass::MssqlOpen, Vendor);
    case 185: return Make(TLzStmtClass::MssqlPrint, Vendor);
    case 186: return Make(TLzStmtClass::MssqlRaiserror, Vendor);
    case 198: return Make(TLzStmtClass::MssqlRevert, Vendor);
    case 199: return Make(TLzStmtClass::MssqlReturn, Vendor);
    case 200: return Make(TLzStmtClass::MssqlSaveTran, Vendor);
    case 202: return Make(TLzStmtClass::MssqlSendOnConversation, Vendor);
    case stMssqlSet:
      if (inside) {
        if (current == stMerge && HasCode(prev, kwUpdate)) return nullptr;
        if (current == stUpdate && Current->NodeMark == 1) {
          Current->NodeMark = 0;
          return nullptr;
        }
        TSourceToken* next = NextSolid(Token);
        if (IsWord(next, u"null") || IsWord(next, u"default")) return nullptr;
      }
      return Make(TLzStmtClass::MssqlSet, Vendor);
    case 207:
    case 208:
      return MakeMatched(TLzStmtClass::MssqlBlock, Vendor, matched);
    case 210: return Make(TLzStmtClass::MssqlUpdateText, Vendor);
    case 211: return Make(TLzStmtClass::MssqlUse, Vendor);
    case 212: return Make(TLzStmtClass::MssqlWaitFor, Vendor);
    case 216:
      if (inside) {
        if (current == stInsert && Current->NodeMark == 1) {
          Current->NodeMark = 0;
          return nullptr;
        }
        if (GrantListRule(Current, prev)) return nullptr;
        if (IsRoutineType(current) && (HasCode(prev, kwWith) || HasType(prev, ttComma)))
          return nullptr;
      }
      return Make(TLzStmtClass::MssqlExecute, Vendor);
    case 219: return Make(TLzStmtClass::MssqlCommit, Vendor);
    case 220: return Make(TLzStmtClass::MssqlRollback, Vendor);
    case stAccessTransform:
      if (Access) return Make(TLzStmtClass::AccessTransform, Vendor);
      break;
    case 653:
      if (Access) return Make(TLzStmtClass::AccessParameters, Vendor);
      break;
    default:
      break;
  }
  return MakeUnknown(Vendor, matched);
}

TCustomSqlStatement* TLzSqlCmds::NewAccessStatement(TSourceToken* Token, uint8_t Vendor,
                                                     uint8_t State, TCustomSqlStatement* Current) {
  return NewMssqlStatement(Token, Vendor, State, Current, true);
}

// The Oracle creator; it also serves every vendor without a creator of its own.
TCustomSqlStatement* TLzSqlCmds::NewOracleStatement(TSourceToken* Token, uint8_t Vendor,
                                                     uint8_t State, TCustomSqlStatement* Current) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttLeftParenthesis)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == kwWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  const int matched = LookupOracle(Token);
  LastType = static_cast<uint16_t>(matched);
  switch (matched) {
    case 1: {
      // The starts of PL/SQL units that no pattern names.
      if (State != 0) return nullptr;
      int type = 0;
      switch (Token->TokenCode) {
        case cShiftLeft:
        case kwDeclare:
        case kwBegin: type = 19; break;
        case kwProcedure: type = 20; break;
        case kwFunction: type = 21; break;
        case kwPackage: type = 22; break;
        default: return nullptr;
      }
      TCustomSqlStatement* s = MakeMatched(TLzStmtClass::Plsql, Vendor, type);
      LastType = static_cast<uint16_t>(type);
      return s;
    }
    case stSelect:
    case stDelete:
    case stUpdate: return NewQueryOrChange(matched, Token, Vendor, State, Current);
    case stInsert: return Make(TLzStmtClass::Insert, Vendor);
    case stCreateTable: return Make(TLzStmtClass::CreateTable, Vendor);
    case 20:
    case 21:
    case 22:
    case 23:
    case 24:
    case 327: return MakeMatched(TLzStmtClass::Plsql, Vendor, matched);
    case stMerge: return MakeMatched(TLzStmtClass::Merge, Vendor, matched);
    case stAlterTable: return Make(TLzStmtClass::AlterTable, Vendor);
    case 247: return new TAlterSessionStatement(Vendor);
    case 258: return Make(TLzStmtClass::OracleCommentOn, Vendor);
    case 263: return Make(TLzStmtClass::CreateDatabase, Vendor);
    case 269: return Make(TLzStmtClass::CreateIndex, Vendor);
    case 273: return Make(TLzStmtClass::OracleCreateMaterializedView, Vendor);
    case 274: return Make(TLzStmtClass::OracleCreateMaterializedViewLog, Vendor);
    case 278: return MakeMatched(TLzStmtClass::Plsql, Vendor, 22);
    case 286: return Make(TLzStmtClass::OracleCreateSequence, Vendor);
    case 288: return Make(TLzStmtClass::OracleCreateSynonym, Vendor);
    case 292: return MakeMatched(TLzStmtClass::Plsql, Vendor, 24);
    case 294: return Make(TLzStmtClass::CreateView, Vendor);
    case 304: return Make(TLzStmtClass::DropIndex, Vendor);
    case 320: return Make(TLzStmtClass::DropTable, Vendor);
    case 326: return Make(TLzStmtClass::DropView, Vendor);
    default: return MakeUnknown(Vendor, matched);
  }
}

namespace dbcmds_cpp {

// The classes that the MySQL and DB2 creators share, by matched type; nil for
// a type they do not share.
TCustomSqlStatement* MakeCommonOfType(int Matched, uint8_t Vendor) {
  switch (Matched) {
    case stInsert: return Make(TLzStmtClass::Insert, Vendor);
    case stCreateTable: return Make(TLzStmtClass::CreateTable, Vendor);
    case stCreateView: return Make(TLzStmtClass::CreateView, Vendor);
    case 25: return new TAlterSessionStatement(Vendor);
    case 26: return Make(TLzStmtClass::CreateIndex, Vendor);
    case 27: return Make(TLzStmtClass::DropIndex, Vendor);
    case 28: return Make(TLzStmtClass::DropView, Vendor);
    case stMerge: return MakeMatched(TLzStmtClass::Merge, Vendor, Matched);
    case 30: return Make(TLzStmtClass::DropTable, Vendor);
    case stAlterTable: return Make(TLzStmtClass::AlterTable, Vendor);
    case 38: return Make(TLzStmtClass::CreateDatabase, Vendor);
    default: return nullptr;
  }
}

}  // namespace dbcmds_cpp

// SELECT, DELETE and UPDATE after the context rules of the Oracle, MySQL and
// DB2 group; nil when the token stays in the current statement or the type is
// none of the three.
TCustomSqlStatement* TLzSqlCmds::NewQueryOrChange(int Matched, TSourceToken* Token, uint8_t Vendor,
                                                  uint8_t State, TCustomSqlStatement* Current) {
  using namespace dbcmds_cpp;
  if (Matched != stSelect && Matched != stDelete && Matched != stUpdate) return nullptr;
  if (State != 0 && KeepsInside(Matched, Token, PrevSolid(Token), Current, false, false))
    return nullptr;
  if (Matched == stSelect) return Make(TLzStmtClass::Select, Vendor);
  if (Matched == stDelete) return Make(TLzStmtClass::Delete, Vendor);
  TCustomSqlStatement* s = Make(TLzStmtClass::Update, Vendor);
  s->NodeMark = 1;
  return s;
}

TCustomSqlStatement* TLzSqlCmds::NewDb2Statement(TSourceToken* Token, uint8_t Vendor,
                                                  uint8_t State, TCustomSqlStatement* Current) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttLeftParenthesis)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  if (State == 0 && Token->TokenCode == kwWith) {
    if (TCustomSqlStatement* s = NewWithStatement(Token, Vendor)) return s;
  }
  if (State == 0 && Token->TokenCode == kwValues) return Make(TLzStmtClass::Select, Vendor);
  if (Token->TokenCode == tcDb2ScriptOptions) return Make(TLzStmtClass::Db2DummyStmt, Vendor);
  const int matched = LookupDb2(Token);
  LastType = static_cast<uint16_t>(matched);
  switch (matched) {
    case 1: return nullptr;
    case stSelect:
    case stDelete:
    case stUpdate: return NewQueryOrChange(matched, Token, Vendor, State, Current);
    case 478: return Make(TLzStmtClass::Db2CallStmt, Vendor);
    case 483:
    case 512:
    case 531:
    case 563: return Make(TLzStmtClass::Db2DummyStmt, Vendor);
    case 489: return Make(TLzStmtClass::Db2CreateFunction, Vendor);
    case 495: return Make(TLzStmtClass::Db2CreateProcedure, Vendor);
    case 501: return Make(TLzStmtClass::Db2CreateTrigger, Vendor);
    case 506: return Make(TLzStmtClass::Db2DeclareCursor, Vendor);
    case 538: return Make(TLzStmtClass::Db2ReturnStmt, Vendor);
    case 562: return Make(TLzStmtClass::Db2SetVariable, Vendor);
    default: break;
  }
  if (TCustomSqlStatement* s = MakeCommonOfType(matched, Vendor)) return s;
  return MakeUnknown(Vendor, matched);
}

TCustomSqlStatement* TLzSqlCmds::NewMySqlStatement(TSourceToken* Token, uint8_t Vendor,
                                                    uint8_t State, TCustomSqlStatement* Current) {
  using namespace dbcmds_cpp;
  LastType = 1;
  if (IsLayoutOrDelimiter(Token)) return nullptr;
  if (State == 0 && Token->TokenType == ttLeftParenthesis)
    return SelectFollowsParen(Token) ? Make(TLzStmtClass::Select, Vendor) : nullptr;
  const int matched = LookupMySql(Token);
  LastType = static_cast<uint16_t>(matched);
  switch (matched) {
    case 1: return nullptr;
    case stSelect:
    case stDelete:
    case stUpdate: return NewQueryOrChange(matched, Token, Vendor, State, Current);
    case 359: return Make(TLzStmtClass::MySqlCreateFunction, Vendor);
    case 360: return Make(TLzStmtClass::MySqlCreateProcedure, Vendor);
    case 361: return Make(TLzStmtClass::MySqlCreateTrigger, Vendor);
    case 371: return Make(TLzStmtClass::DropTable, Vendor);
    case 410: return Make(TLzStmtClass::MySqlSet, Vendor);
    default: break;
  }
  if (TCustomSqlStatement* s = MakeCommonOfType(matched, Vendor)) return s;
  return MakeUnknown(Vendor, matched);
}
