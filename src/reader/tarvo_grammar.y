// Grammar of model files. Every begin, tag and named action runs as a
// mid-rule action exactly where its production shows it, every end action at
// the closing parenthesis; see grammar_actions.h for the protocol.
//
// The generated parser is Bison's yacc.c skeleton compiled as C++: a pure
// LALR(1) parser with default reductions (a state whose only action is a
// reduction reduces without reading a lookahead, so diagnostics quote the line
// counter of the token that was really read last), no error productions and
// no recovery: the first error ends the parse.

%require "3.8"
%define api.pure full
%define api.prefix {tarvo_}
%define parse.error simple
// Compiled in so that a ParserProbe can watch reductions and stack depths.
%define parse.trace
%parse-param {kelvane::TarvoParser::Context& ctx}
%lex-param {kelvane::TarvoParser::Context& ctx}

// The grammar is LALR(1) without conflicts: alternatives that share a prefix
// (the two StateView forms, the optional tag of Object_Diagram_Arc) are told
// apart by the next token, and every object kind has its own keyword in each
// place where it may stand.
%expect 0

%code requires {
#include <cstdint>
#include <string>

#include "foundation/string.h"
#include "reader/tarvo_parser.h"

namespace kelvane {
// A point of a view; read and never used.
struct ParsedPoint {
    std::int32_t x;
    std::int32_t y;
};
}  // namespace kelvane
}

%code provides {
// Sends the trace of the following parses to `probe` (null: no trace).
void tarvoUseProbe(kelvane::ParserProbe* probe);
int tarvoRuleCount();
}

%code {
#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <utility>

#include "foundation/string.h"
#include "reader/grammar_actions.h"
#include "reader/token_source.h"

// capacity + 1 states fit on the stack; the check runs after a state is
// pushed and fails once the stack is full, hence one more slot.
#define YYINITDEPTH (kelvane::TarvoParser::kStackCapacity + 2)
#define YYMAXDEPTH YYINITDEPTH

// The trace, compiled in for ParserProbe, goes to tarvoTrace, never to a stream.
#define YYFPRINTF tarvoTrace
static int tarvoTrace(FILE*, const char* format, ...);

static int tarvo_lex(TARVO_STYPE* value, kelvane::TarvoParser::Context& ctx);
static void tarvo_error(kelvane::TarvoParser::Context& ctx, const char* message);

namespace {

using kelvane::ModelElement;
using kelvane::String;

// Moves a text out of its stack slot and frees the slot's buffer, so that
// whatever happens next (an abort included) nothing is freed twice.
String takeText(String::Rep*& text) { return String::adopt(std::exchange(text, nullptr)); }

// A qualified name loses its first component and the "::" after it.
void dropFirstComponent(String::Rep*& text) {
    String name = String::adopt(std::exchange(text, nullptr));
    const auto separator = name.view().find("::");
    if (separator != std::string_view::npos) name = String(name.view().substr(separator + 2));
    text = name.release();
}

}  // namespace

#define STOP_IF_ABORTED() do { if (ctx.receiver.aborted()) YYABORT; } while (0)
// A property, tag or named action.
#define ACT(call) do { ctx.receiver.call; STOP_IF_ABORTED(); } while (0)
// A begin action: its result goes on the context stack.
#define OPEN(call) do { ctx.receiver.pushContext(ctx.receiver.call); STOP_IF_ABORTED(); } while (0)
// An end action: it receives the element popped off the context stack.
#define CLOSE(op) do { ModelElement* closed = ctx.receiver.popContext(); ctx.receiver.op(closed); STOP_IF_ABORTED(); } while (0)
// An end action whose element stays on the stack for the key that holds it.
#define KEEP(op) ACT(op(ctx.receiver.topContext()))
// The key that holds such an element pops it and hands it to `op`.
#define TAKE_KEPT(op) do { ModelElement* kept = ctx.receiver.popContext(); ACT(op(kept)); } while (0)
// Unnamed objects read into the placeholder.
#define PUSH_PLACEHOLDER() ctx.receiver.pushContext(ctx.receiver.placeholder())
#define POP_PLACEHOLDER() ctx.receiver.popContext()
#define TAKE(slot) takeText(slot)
}

%union {
    std::int32_t integer;
    float real;
    bool boolean;
    kelvane::String::Rep* text;  // owned; null for a value given in its null form
    kelvane::ParsedPoint point;
}

%token <integer> INTEGER 257 "INTEGER"
%token <real> REAL 258 "REAL"
%token <text> STRING 259 "STRING"
%token <text> TEXT 260 "TEXT"
%token OTHER 261 "OTHER"

// Keywords in the order of the keyword table: position i has code 263 + i.
// `category` and `part` are reserved: no rule uses them.
%token K_Access_Specifier 263 "Access_Specifier"
%token K_ActionTime 264 "ActionTime"
%token K_AssocAttachView 265 "AssocAttachView"
%token K_AssocConstraintView 266 "AssocConstraintView"
%token K_Association 267 "Association"
%token K_AssociationClass 268 "AssociationClass"
%token K_AssociationView 269 "AssociationView"
%token K_AssociationViewNew 270 "AssociationViewNew"
%token K_AttachView 271 "AttachView"
%token K_Attribute 272 "Attribute"
%token K_Attribute_Name 273 "Attribute_Name"
%token K_Attribute_Set 274 "Attribute_Set"
%token K_Cardinality 275 "Cardinality"
%token K_CategoryView 276 "CategoryView"
%token K_Child_Classes 277 "Child_Classes"
%token K_Class 278 "Class"
%token K_ClassAttribute 279 "ClassAttribute"
%token K_ClassDiagram 280 "ClassDiagram"
%token K_ClassInstanceView 281 "ClassInstanceView"
%token K_ClassView 282 "ClassView"
%token K_Class_Category 283 "Class_Category"
%token K_Class_Diagram 284 "Class_Diagram"
%token K_Class_Utility 285 "Class_Utility"
%token K_Compartment 286 "Compartment"
%token K_ConnectionView 287 "ConnectionView"
%token K_Connection_Relationship 288 "Connection_Relationship"
%token K_Constraints 289 "Constraints"
%token K_Containment 290 "Containment"
%token K_Contains_Diagram_Arc 291 "Contains_Diagram_Arc"
%token K_Contains_Relationship 292 "Contains_Relationship"
%token K_Control_Status 293 "Control_Status"
%token K_DataFlowView 294 "DataFlowView"
%token K_DependencyView 295 "DependencyView"
%token K_Dependency_Relationship 296 "Dependency_Relationship"
%token K_Design 297 "Design"
%token K_Device 298 "Device"
%token K_DeviceView 299 "DeviceView"
%token K_Diagram_Node_Kind 300 "Diagram_Node_Kind"
%token K_Event 301 "Event"
%token K_FALSE 302 "FALSE"
%token K_Focus_Dest 303 "Focus_Dest"
%token K_Focus_Entry 304 "Focus_Entry"
%token K_Focus_Of_Control 305 "Focus_Of_Control"
%token K_Focus_Src 306 "Focus_Src"
%token K_Font 307 "Font"
%token K_Friend_Declaration 308 "Friend_Declaration"
%token K_HasView 309 "HasView"
%token K_Has_Relationship 310 "Has_Relationship"
%token K_ImportView 311 "ImportView"
%token K_IncludeAttribute 312 "IncludeAttribute"
%token K_IncludeOperation 313 "IncludeOperation"
%token K_InheritTreeView 314 "InheritTreeView"
%token K_InheritView 315 "InheritView"
%token K_Inheritance_Diagram_Arc 316 "Inheritance_Diagram_Arc"
%token K_Inheritance_Relationship 317 "Inheritance_Relationship"
%token K_InstantiateView 318 "InstantiateView"
%token K_Instantiated_Class 319 "Instantiated_Class"
%token K_Instantiated_Class_Utility 320 "Instantiated_Class_Utility"
%token K_Instantiation_Diagram_Arc 321 "Instantiation_Diagram_Arc"
%token K_Instantiation_Relationship 322 "Instantiation_Relationship"
%token K_InterMessView 323 "InterMessView"
%token K_InterObjView 324 "InterObjView"
%token K_InteractionDiagram 325 "InteractionDiagram"
%token K_ItemLabel 326 "ItemLabel"
%token K_Kalm_Project 327 "Kalm_Project"
%token K_Label 328 "Label"
%token K_Link 329 "Link"
%token K_LinkSelfView 330 "LinkSelfView"
%token K_LinkView 331 "LinkView"
%token K_Lx_Name_Error 332 "Lx_Name_Error"
%token K_Lx_Simple_Name_Error 333 "Lx_Simple_Name_Error"
%token K_Mechanism 334 "Mechanism"
%token K_MessView 335 "MessView"
%token K_Message 336 "Message"
%token K_Message_Node_Diagram_Item 337 "Message_Node_Diagram_Item"
%token K_Messages 338 "Messages"
%token K_Metaclass 339 "Metaclass"
%token K_MetaclassView 340 "MetaclassView"
%token K_Metaclass_Diagram_Arc 341 "Metaclass_Diagram_Arc"
%token K_Metaclass_Relationship 342 "Metaclass_Relationship"
%token K_ModView 343 "ModView"
%token K_ModVisView 344 "ModVisView"
%token K_Module_Diagram 345 "Module_Diagram"
%token K_Module_Visibility_Relationship 346 "Module_Visibility_Relationship"
%token K_Nested 347 "Nested"
%token K_Node_Diagram_Item 348 "Node_Diagram_Item"
%token K_NoteView 349 "NoteView"
%token K_Null 350 "Null"
%token K_Object 351 "Object"
%token K_ObjectDiagram 352 "ObjectDiagram"
%token K_ObjectRelView 353 "ObjectRelView"
%token K_ObjectView 354 "ObjectView"
%token K_Object_Diagram 355 "Object_Diagram"
%token K_Object_Diagram_Arc 356 "Object_Diagram_Arc"
%token K_Object_Relationship 357 "Object_Relationship"
%token K_Object_Visibility 358 "Object_Visibility"
%token K_Operation 359 "Operation"
%token K_Operations 360 "Operations"
%token K_PDL 361 "PDL"
%token K_Parameter 362 "Parameter"
%token K_Parameterized_Class 363 "Parameterized_Class"
%token K_Parameterized_Class_Utility 364 "Parameterized_Class_Utility"
%token K_Parameters 365 "Parameters"
%token K_Parent_View 366 "Parent_View"
%token K_Pixels 367 "Pixels"
%token K_Placement 368 "Placement"
%token K_Point 369 "Point"
%token K_Points 370 "Points"
%token K_Process 371 "Process"
%token K_Process_Diagram 372 "Process_Diagram"
%token K_Processes 373 "Processes"
%token K_Processor 374 "Processor"
%token K_ProcessorView 375 "ProcessorView"
%token K_ProcsNDevs 376 "ProcsNDevs"
%token K_Properties 377 "Properties"
%token K_Role 378 "Role"
%token K_RoleView 379 "RoleView"
%token K_RoleViews 380 "RoleViews"
%token K_Root_Class_Category 381 "Root_Class_Category"
%token K_SegLabel 382 "SegLabel"
%token K_SelfMessView 383 "SelfMessView"
%token K_SelfObjectRelView 384 "SelfObjectRelView"
%token K_SelfTransView 385 "SelfTransView"
%token K_Semantic_Info 386 "Semantic_Info"
%token K_State 387 "State"
%token K_StateView 388 "StateView"
%token K_State_Diagram 389 "State_Diagram"
%token K_State_Machine 390 "State_Machine"
%token K_State_Transition 391 "State_Transition"
%token K_States 392 "States"
%token K_SubSysView 393 "SubSysView"
%token K_SubSystem 394 "SubSystem"
%token K_SuppressAttribute 395 "SuppressAttribute"
%token K_SuppressOperation 396 "SuppressOperation"
%token K_Synchronization 397 "Synchronization"
%token K_TRUE 398 "TRUE"
%token K_Tarvo 399 "Tarvo"
%token K_Text 400 "Text"
%token K_TierView 401 "TierView"
%token K_Tier_Diagram 402 "Tier_Diagram"
%token K_TransView 403 "TransView"
%token K_UndefinedView 404 "UndefinedView"
%token K_Unspecified_Diagram_Arc 405 "Unspecified_Diagram_Arc"
%token K_Unspecified_Relationship 406 "Unspecified_Relationship"
%token K_Usage_Method 407 "Usage_Method"
%token K_UseCase 408 "UseCase"
%token K_UseCaseDiagram 409 "UseCaseDiagram"
%token K_UseCaseView 410 "UseCaseView"
%token K_UsesView 411 "UsesView"
%token K_Uses_Relationship 412 "Uses_Relationship"
%token K_Using_Diagram_Arc 413 "Using_Diagram_Arc"
%token K_Using_Relationship 414 "Using_Relationship"
%token K_Visibility 415 "Visibility"
%token K_Visibility_Relationship 416 "Visibility_Relationship"
%token K__brand 417 "_brand"
%token K__contents_only 418 "_contents_only"
%token K__dbname 419 "_dbname"
%token K__written 420 "_written"
%token K_abstract 421 "abstract"
%token K_access 422 "access"
%token K_action 423 "action"
%token K_action_list 424 "action_list"
%token K_actions 425 "actions"
%token K_anchor 426 "anchor"
%token K_anchor_loc 427 "anchor_loc"
%token K_annotation 428 "annotation"
%token K_association_list 429 "association_list"
%token K_attributes 430 "attributes"
%token K_autoResize 431 "autoResize"
%token K_bidirectional 432 "bidirectional"
%token K_bold 433 "bold"
%token K_bottomMargin 434 "bottomMargin"
%token K_boxed 435 "boxed"
%token K_cardinality 436 "cardinality"
%token K_category 437 "category"
%token K_characteristics 438 "characteristics"
%token K_child_classes 439 "child_classes"
%token K_class 440 "class"
%token K_class_attribute_list 441 "class_attribute_list"
%token K_class_attributes 442 "class_attributes"
%token K_client 443 "client"
%token K_client_cardinality 444 "client_cardinality"
%token K_client_cardinality_location 445 "client_cardinality_location"
%token K_client_containment 446 "client_containment"
%token K_client_usage_method 447 "client_usage_method"
%token K_client_visibility 448 "client_visibility"
%token K_clipIconLabels 449 "clipIconLabels"
%token K_collaborators 450 "collaborators"
%token K_color 451 "color"
%token K_compartment 452 "compartment"
%token K_compartmentItems 453 "compartmentItems"
%token K_concurrency 454 "concurrency"
%token K_condition 455 "condition"
%token K_connection_list 456 "connection_list"
%token K_connections 457 "connections"
%token K_const 458 "const"
%token K_contains_relationship_list 459 "contains_relationship_list"
%token K_control_status 460 "control_status"
%token K_declarations 461 "declarations"
%token K_defaultFont 462 "defaultFont"
%token K_default_color 463 "default_color"
%token K_defaults 464 "defaults"
%token K_dependency_list 465 "dependency_list"
%token K_derived 466 "derived"
%token K_diagram_item_list 467 "diagram_item_list"
%token K_diagram_ref 468 "diagram_ref"
%token K_dir 469 "dir"
%token K_documentation 470 "documentation"
%token K_domain 471 "domain"
%token K_drawSupplier 472 "drawSupplier"
%token K_enum 473 "enum"
%token K_exceptions 474 "exceptions"
%token K_exportControl 475 "exportControl"
%token K_external_doc 476 "external_doc"
%token K_external_doc_list 477 "external_doc_list"
%token K_external_doc_path 478 "external_doc_path"
%token K_external_doc_url 479 "external_doc_url"
%token K_external_docs 480 "external_docs"
%token K_face 481 "face"
%token K_false 482 "false"
%token K_fields 483 "fields"
%token K_file_name 484 "file_name"
%token K_font 485 "font"
%token K_frequency 486 "frequency"
%token K_friend 487 "friend"
%token K_friend_declaration_list 488 "friend_declaration_list"
%token K_friends 489 "friends"
%token K_from_outside 490 "from_outside"
%token K_global 491 "global"
%token K_gridX 492 "gridX"
%token K_gridY 493 "gridY"
%token K_has_relationship_list 494 "has_relationship_list"
%token K_height 495 "height"
%token K_hidden 496 "hidden"
%token K_icon 497 "icon"
%token K_icon_height 498 "icon_height"
%token K_icon_width 499 "icon_width"
%token K_icon_y_offset 500 "icon_y_offset"
%token K_identifier 501 "identifier"
%token K_inheritance_relationship_list 502 "inheritance_relationship_list"
%token K_initv 503 "initv"
%token K_instantiation_relationship 504 "instantiation_relationship"
%token K_is_aggregate 505 "is_aggregate"
%token K_is_loaded 506 "is_loaded"
%token K_is_navigable 507 "is_navigable"
%token K_is_principal 508 "is_principal"
%token K_is_unit 509 "is_unit"
%token K_italics 510 "italics"
%token K_item_kind 511 "item_kind"
%token K_items 512 "items"
%token K_its_location 513 "its_location"
%token K_justify 514 "justify"
%token K_keys 515 "keys"
%token K_label 516 "label"
%token K_label_location 517 "label_location"
%token K_leftMargin 518 "leftMargin"
%token K_line_style 519 "line_style"
%token K_link_list 520 "link_list"
%token K_list 521 "list"
%token K_location 522 "location"
%token K_logical_models 523 "logical_models"
%token K_logical_presentations 524 "logical_presentations"
%token K_max_height 525 "max_height"
%token K_max_width 526 "max_width"
%token K_mechanism_ref 527 "mechanism_ref"
%token K_messages 528 "messages"
%token K_metaclass 529 "metaclass"
%token K_module 530 "module"
%token K_multi 531 "multi"
%token K_name 532 "name"
%token K_name_location 533 "name_location"
%token K_nestedClasses 534 "nestedClasses"
%token K_nlines 535 "nlines"
%token K_node_name 536 "node_name"
%token K_nonclass 537 "nonclass"
%token K_nonclassname 538 "nonclassname"
%token K_notation 539 "notation"
%token K_object 540 "object"
%token K_object_arc 541 "object_arc"
%token K_object_relationship_list 542 "object_relationship_list"
%token K_opExportControl 543 "opExportControl"
%token K_operations 544 "operations"
%token K_operator 545 "operator"
%token K_ordinal 546 "ordinal"
%token K_orientation 547 "orientation"
%token K_origin 548 "origin"
%token K_origin_attachment 549 "origin_attachment"
%token K_origin_x 550 "origin_x"
%token K_origin_y 551 "origin_y"
%token K_pageOverlap 552 "pageOverlap"
%token K_parameters 553 "parameters"
%token K_part 554 "part"
%token K_path 555 "path"
%token K_pctDist 556 "pctDist"
%token K_persistence 557 "persistence"
%token K_phase 558 "phase"
%token K_physical_models 559 "physical_models"
%token K_physical_presentations 560 "physical_presentations"
%token K_placement 561 "placement"
%token K_post_condition 562 "post_condition"
%token K_pre_condition 563 "pre_condition"
%token K_priority 564 "priority"
%token K_process_structure 565 "process_structure"
%token K_processes 566 "processes"
%token K_properties 567 "properties"
%token K_protocol 568 "protocol"
%token K_qualification 569 "qualification"
%token K_qualified_name 570 "qualified_name"
%token K_quid 571 "quid"
%token K_quidu 572 "quidu"
%token K_rank 573 "rank"
%token K_result 574 "result"
%token K_reversed 575 "reversed"
%token K_rightMargin 576 "rightMargin"
%token K_role_list 577 "role_list"
%token K_roles 578 "roles"
%token K_roleview_list 579 "roleview_list"
%token K_root_category 580 "root_category"
%token K_root_subsystem 581 "root_subsystem"
%token K_root_usecase_package 582 "root_usecase_package"
%token K_scheduling 583 "scheduling"
%token K_semantics 584 "semantics"
%token K_sendEvent 585 "sendEvent"
%token K_sequence 586 "sequence"
%token K_showClassOfObject 587 "showClassOfObject"
%token K_showMessageNum 588 "showMessageNum"
%token K_size 589 "size"
%token K_snapToGrid 590 "snapToGrid"
%token K_space 591 "space"
%token K_statediagram 592 "statediagram"
%token K_statemachine 593 "statemachine"
%token K_states 594 "states"
%token K_static 595 "static"
%token K_stereotype 596 "stereotype"
%token K_strike 597 "strike"
%token K_string 598 "string"
%token K_subobjects 599 "subobjects"
%token K_subsystem 600 "subsystem"
%token K_superclasses 601 "superclasses"
%token K_supplier 602 "supplier"
%token K_supplier_cardinality 603 "supplier_cardinality"
%token K_supplier_cardinality_location 604 "supplier_cardinality_location"
%token K_supplier_containment 605 "supplier_containment"
%token K_supplier_is_device 606 "supplier_is_device"
%token K_supplier_is_spec 607 "supplier_is_spec"
%token K_supplier_is_subsystem 608 "supplier_is_subsystem"
%token K_supplier_usage_method 609 "supplier_usage_method"
%token K_supplier_visibility 610 "supplier_visibility"
%token K_synchronization 611 "synchronization"
%token K_target 612 "target"
%token K_terminal_attachment 613 "terminal_attachment"
%token K_terminus 614 "terminus"
%token K_time_complexity 615 "time_complexity"
%token K_title 616 "title"
%token K_to_outside 617 "to_outside"
%token K_tool 618 "tool"
%token K_topMargin 619 "topMargin"
%token K_transition_list 620 "transition_list"
%token K_transitions 621 "transitions"
%token K_true 622 "true"
%token K_type 623 "type"
%token K_uid 624 "uid"
%token K_underline 625 "underline"
%token K_unit_reference_list 626 "unit_reference_list"
%token K_unspecified_relationship_list 627 "unspecified_relationship_list"
%token K_usage_method 628 "usage_method"
%token K_used_components 629 "used_components"
%token K_used_nodes 630 "used_nodes"
%token K_uses_relationship_list 631 "uses_relationship_list"
%token K_using_relationship_list 632 "using_relationship_list"
%token K_value 633 "value"
%token K_version 634 "version"
%token K_vertices 635 "vertices"
%token K_virtual 636 "virtual"
%token K_visibility 637 "visibility"
%token K_visibility_relationship_list 638 "visibility_relationship_list"
%token K_visible_categories 639 "visible_categories"
%token K_visible_module_list 640 "visible_module_list"
%token K_visible_modules 641 "visible_modules"
%token K_when 642 "when"
%token K_width 643 "width"
%token K_x_coord 644 "x_coord"
%token K_x_offset 645 "x_offset"
%token K_y_coord 646 "y_coord"
%token K_y_offset 647 "y_offset"
%token K_zoom 648 "zoom"

%type <text> text_value null_value name_value qualified_name_value access_value
%type <text> visibility_value object_visibility_value synchronization_value
%type <text> usage_method_value placement_value control_status_value cardinality_value
%type <text> attribute_name_value
%type <boolean> boolean_value
%type <integer> class_kind
%type <point> point

%destructor { kelvane::String::adopt($$); } <text>

%start tarvo_file

%%

/* ---- File structure ---------------------------------------------------- */

tarvo_file:
    { OPEN(fileBegin()); } file_header file_body { CLOSE(tarvoFile); }
;

file_header:
    '(' K_object K_Tarvo header_properties ')'
;

header_properties:
    header_property
|   header_properties header_property
;

header_property:
    K__brand STRING { kelvane::String::adopt($2); }
|   K__written STRING { kelvane::String::adopt($2); }
|   K__dbname STRING { kelvane::String::adopt($2); }
|   K_version INTEGER { ACT(headerVersion($2)); }
|   K__contents_only boolean_value
;

file_body:
    attribute_set
|   design_object
|   unit_objects
;

unit_objects:
    unit_object
|   unit_objects unit_object
;

design_object:
    '(' K_object K_Design STRING { OPEN(designBegin(TAKE($4))); }
        design_properties ')' { CLOSE(designObject); }
|   '(' K_object K_Kalm_Project STRING { OPEN(projectBegin(TAKE($4))); }
        design_properties ')' { CLOSE(designObject); }
;

design_properties:
    %empty
|   design_properties design_property
;

design_property:
    controlled_property
|   unit_property
|   K_defaults defaults_object
|   K_root_usecase_package use_case_package_object
|   K_root_category root_category_object
|   K_root_subsystem root_subsystem_object
|   K_process_structure procs_n_devs_list
|   K_process_structure processes_object
|   K_properties properties_object
;

unit_object:
    logical_unit
|   physical_unit
|   presentation_unit
|   module_diagram_unit
|   process_unit
|   processes_object
|   properties_object
;

/* ---- Unit lists ----------------------------------------------------------- */

logical_model_list:
    '(' K_list K_unit_reference_list logical_units ')'
;

logical_units:
    %empty
|   logical_units logical_unit
;

logical_unit:
    category_object
|   class_object
|   use_case_object
|   object_object
|   association_object
|   mechanism_object
;

logical_presentation_list:
    '(' K_list K_unit_reference_list presentation_units ')'
;

presentation_units:
    %empty
|   presentation_units presentation_unit
;

presentation_unit:
    class_diagram_object
|   object_diagram_object
|   interaction_diagram_object
|   old_diagram_object
|   tier_diagram_object
|   use_case_diagram_object
;

physical_model_list:
    '(' K_list K_unit_reference_list physical_units ')'
;

physical_units:
    %empty
|   physical_units physical_unit
;

physical_unit:
    subsystem_object
|   module_object
;

physical_presentation_list:
    '(' K_list K_unit_reference_list module_diagram_units ')'
;

module_diagram_units:
    %empty
|   module_diagram_units module_diagram_unit
;

module_diagram_unit:
    module_diagram_object
;

/* ---- Process structure, defaults, fonts ------------------------------------ */

processes_object:
    '(' K_object K_Processes { OPEN(processesBegin()); }
        processes_properties ')' { CLOSE(processesObject); }
;

processes_properties:
    %empty
|   processes_properties processes_property
;

processes_property:
    K_ProcsNDevs procs_n_devs_list
|   generic_property
|   unit_property
;

procs_n_devs_list:
    '(' K_list K_ProcsNDevs process_units ')'
|   '(' K_list process_units ')'
;

process_units:
    %empty
|   process_units process_unit
;

process_unit:
    processor_object
|   device_object
|   process_diagram_object
;

properties_object:
    '(' K_object K_Properties { OPEN(propertiesBegin()); }
        properties_properties ')' { CLOSE(propertiesObject); }
;

properties_properties:
    %empty
|   properties_properties properties_property
;

properties_property:
    generic_property
|   unit_property
;

defaults_object:
    '(' K_object K_defaults { OPEN(defaultsBegin()); }
        defaults_properties ')' { CLOSE(defaultsObject); }
;

defaults_properties:
    %empty
|   defaults_properties defaults_property
;

defaults_property:
    K_notation text_value { kelvane::String::adopt($2); }
|   K_showClassOfObject boolean_value
|   K_showMessageNum INTEGER
|   K_gridY INTEGER
|   K_gridX INTEGER
|   K_snapToGrid boolean_value
|   K_autoResize boolean_value
|   K_clipIconLabels boolean_value
|   K_pageOverlap REAL
|   K_bottomMargin REAL
|   K_topMargin REAL
|   K_leftMargin REAL
|   K_rightMargin REAL
|   K_defaultFont font_object
;

font_object:
    '(' K_object K_Font { OPEN(fontBegin()); } font_properties ')' { CLOSE(fontObject); }
;

font_properties:
    %empty
|   font_properties font_property
;

font_property:
    K_strike boolean_value
|   K_underline boolean_value
|   K_italics boolean_value
|   K_bold boolean_value
|   K_face STRING { kelvane::String::adopt($2); }
|   K_size INTEGER
|   K_color INTEGER
|   K_default_color boolean_value
;

/* ---- Value forms ------------------------------------------------------------ */

text_value:
    STRING
|   TEXT
;

boolean_value:
    K_TRUE { $$ = true; }
|   K_true { $$ = true; }
|   K_FALSE { $$ = false; }
|   K_false { $$ = false; }
;

null_value:
    '(' K_value K_Null STRING ')' { kelvane::String::adopt($4); $$ = nullptr; }
;

name_value:
    '(' K_value K_operator text_value ')' { $$ = $4; }
|   '(' K_value K_identifier STRING ')' { $$ = $4; }
|   '(' K_value K_Lx_Simple_Name_Error text_value ')' { $$ = $4; }
|   '(' K_value K_Lx_Name_Error text_value ')' { $$ = $4; }
|   '(' K_value K_Lx_Simple_Name_Error null_value ')' { $$ = $4; }
|   '(' K_value K_Lx_Name_Error null_value ')' { $$ = $4; }
|   text_value
|   null_value
;

qualified_name_value:
    '(' K_value K_qualified_name STRING ')' { $$ = $4; dropFirstComponent($$); }
;

access_value:
    '(' K_value K_Access_Specifier STRING ')' { $$ = $4; }
|   STRING
;

visibility_value:
    '(' K_value K_Visibility STRING ')' { $$ = $4; }
|   STRING
;

object_visibility_value:
    '(' K_value K_Object_Visibility STRING ')' { $$ = $4; }
|   STRING
;

synchronization_value:
    '(' K_value K_Synchronization STRING ')' { $$ = $4; }
|   STRING
;

usage_method_value:
    '(' K_value K_Usage_Method STRING ')' { $$ = $4; }
|   STRING
;

placement_value:
    '(' K_value K_Placement STRING ')' { $$ = $4; }
;

control_status_value:
    '(' K_value K_Control_Status STRING ')' { $$ = $4; }
;

cardinality_value:
    '(' K_value K_Cardinality STRING ')' { $$ = $4; }
|   '(' K_value K_cardinality STRING ')' { $$ = $4; }
|   null_value
;

attribute_name_value:
    '(' K_value K_Attribute_Name STRING ')' { $$ = $4; }
|   STRING
;

point:
    '(' K_object K_Point K_x_coord '(' K_value K_Pixels INTEGER ')'
        K_y_coord '(' K_value K_Pixels INTEGER ')' ')' { $$ = kelvane::ParsedPoint{$8, $14}; }
|   '(' INTEGER ',' INTEGER ')' { $$ = kelvane::ParsedPoint{$2, $4}; }
;

points_list:
    '(' K_list K_Points { OPEN(pointsBegin()); } points ')' { CLOSE(pointsList); }
;

points:
    point
|   points point
;

/* ---- Attributes ------------------------------------------------------------------ */

attribute_set:
    '(' K_list K_Attribute_Set { OPEN(attributeSetBegin()); }
        attribute_objects ')' { CLOSE(attributeSet); }
;

attribute_objects:
    %empty
|   attribute_objects attribute_object
;

attribute_object:
    '(' K_object K_Attribute attribute_key K_value attribute_value ')' { POP_PLACEHOLDER(); }
;

attribute_key:
    K_tool STRING K_name attribute_name_value { kelvane::String::adopt($2); kelvane::String::adopt($4); PUSH_PLACEHOLDER(); }
|   K_name attribute_name_value { kelvane::String::adopt($2); PUSH_PLACEHOLDER(); }
;

attribute_value:
    attribute_set
|   '(' STRING INTEGER ')' { kelvane::String::adopt($2); }
|   '(' STRING STRING ')' { kelvane::String::adopt($2); kelvane::String::adopt($3); }
|   '(' K_object K_enum ')'
|   '(' K_object K_enum K_domain STRING K_value '(' K_value K_enum STRING ')' ')'
        { kelvane::String::adopt($5); kelvane::String::adopt($10); }
|   boolean_value
|   REAL
|   INTEGER
|   '(' K_value K_Text text_value ')' { kelvane::String::adopt($4); }
|   '(' K_value K_string TEXT ')' { kelvane::String::adopt($4); }
|   '(' K_value K_string STRING ')' { kelvane::String::adopt($4); }
|   TEXT { kelvane::String::adopt($1); }
|   STRING { kelvane::String::adopt($1); }
;

/* ---- Shared property groups ------------------------------------------------------- */

generic_property:
    K_quid STRING { ACT(genericQuid(TAKE($2))); }
|   K_quidu STRING { kelvane::String::adopt($2); }
|   K_attributes attribute_set
|   OTHER attribute_value
;

unit_property:
    K_is_unit boolean_value { ACT(unitIsUnit($2)); }
|   K_is_loaded boolean_value { ACT(unitIsLoaded($2)); }
|   K_file_name text_value { ACT(unitFileName(TAKE($2))); }
;

element_property:
    K_documentation text_value { ACT(elementDocumentation(TAKE($2))); }
|   K_phase text_value { ACT(elementPhase(TAKE($2))); }
|   K_name name_value { kelvane::String::adopt($2); }
|   K_access access_value { ACT(elementAccess(TAKE($2))); }
|   K_exportControl access_value { ACT(elementAccess(TAKE($2))); }
|   K_stereotype text_value { kelvane::String::adopt($2); }
|   K_external_docs external_doc_list
|   generic_property
;

controlled_property:
    K_control_status control_status_value { ACT(controlledControlStatus(TAKE($2))); }
|   element_property
;

visible_property:
    K_visibility visibility_value { ACT(visibleVisibility(TAKE($2))); }
|   controlled_property
;

external_doc_list:
    '(' K_list K_external_doc_list external_docs ')'
;

external_docs:
    %empty
|   external_docs external_doc
;

external_doc:
    '(' K_object K_external_doc external_doc_properties ')'
;

external_doc_properties:
    %empty
|   external_doc_properties external_doc_property
;

external_doc_property:
    K_external_doc_url text_value { kelvane::String::adopt($2); }
|   K_external_doc_path text_value { kelvane::String::adopt($2); }
;

/* ---- Categories ---------------------------------------------------------------------- */

use_case_package_object:
    '(' K_object K_Class_Category STRING { OPEN(useCasePackageBegin(TAKE($4))); }
        category_properties ')' { CLOSE(useCasePackageObject); }
;

root_category_object:
    '(' K_object K_Root_Class_Category STRING { OPEN(rootClassCategoryBegin(TAKE($4))); }
        category_properties ')' { CLOSE(rootCategoryObject); }
|   '(' K_object K_Class_Category STRING { OPEN(rootCategoryBegin(TAKE($4))); }
        category_properties ')' { CLOSE(rootCategoryObject); }
;

category_object:
    '(' K_object K_Class_Category STRING { OPEN(categoryBegin(TAKE($4))); }
        category_properties ')' { CLOSE(categoryObject); }
;

category_properties:
    %empty
|   category_properties category_property
;

category_property:
    K_subsystem text_value { ACT(categorySubsystem(TAKE($2))); }
|   K_global boolean_value { ACT(categoryGlobal($2)); }
|   K_visible_categories visibility_relationship_list
|   K_used_components uses_relationship_list
|   K_collaborators association_relationship_list
|   K_logical_models logical_model_list
|   K_logical_presentations logical_presentation_list
|   visible_property
|   unit_property
;

/* ---- Classes and their members --------------------------------------------------------- */

class_object:
    '(' K_object class_kind STRING { OPEN(classBegin(TAKE($4), $3)); }
        class_properties ')' { CLOSE(classObject); }
;

class_kind:
    K_Class { $$ = 0; }
|   K_Class_Utility { $$ = 1; }
|   K_Parameterized_Class { $$ = 2; }
|   K_Parameterized_Class_Utility { $$ = 3; }
|   K_Instantiated_Class { $$ = 4; }
|   K_Instantiated_Class_Utility { $$ = 5; }
|   K_Metaclass { $$ = 6; }
;

class_properties:
    %empty
|   class_properties class_property
;

class_property:
    K_space text_value { ACT(classSpace(TAKE($2))); }
|   K_persistence text_value { ACT(classPersistence(TAKE($2))); }
|   K_nonclassname STRING { ACT(classNonclassname(TAKE($2))); }
|   K_nonclass boolean_value { ACT(classNonclass($2)); }
|   K_module text_value { ACT(classModule(TAKE($2))); }
|   K_concurrency text_value { ACT(classConcurrency(TAKE($2))); }
|   K_cardinality cardinality_value { ACT(classCardinality(TAKE($2))); }
|   K_abstract boolean_value { ACT(classAbstract($2)); }
|   K_child_classes class_list
|   K_nestedClasses class_list
|   K_collaborators association_relationship_list
|   K_fields has_relationship_list
|   K_friends friend_declaration_list
|   K_instantiation_relationship instantiation_relationship_object
|   K_metaclass metaclass_relationship_object
|   K_operations operation_list
|   K_class_attributes class_attribute_list
|   K_parameters parameter_list
|   K_statediagram state_diagram_object
|   K_statemachine state_machine_object
|   K_superclasses inheritance_relationship_list
|   K_used_nodes uses_relationship_list
|   visible_property
;

class_list:
    '(' K_list K_nestedClasses class_objects ')'
|   '(' K_list K_Child_Classes class_objects ')'
;

class_objects:
    %empty
|   class_objects class_object
;

operation_list:
    '(' K_list K_Operations operation_objects ')'
;

operation_objects:
    %empty
|   operation_objects operation_object
;

operation_object:
    '(' K_object K_Operation STRING { OPEN(operationBegin(TAKE($4))); }
        operation_properties ')' { CLOSE(operationObject); }
;

operation_properties:
    %empty
|   operation_properties operation_property
;

operation_property:
    K_uid INTEGER { ACT(operationUid($2)); }
|   K_visibility visibility_value { ACT(operationVisibility(TAKE($2))); }
|   K_opExportControl visibility_value { ACT(operationVisibility(TAKE($2))); }
|   K_static boolean_value { ACT(operationStatic($2)); }
|   K_const boolean_value { ACT(operationConst($2)); }
|   K_virtual boolean_value { ACT(operationVirtual($2)); }
|   K_abstract boolean_value { ACT(operationAbstract($2)); }
|   K_pre_condition semantic_info_object { TAKE_KEPT(operationPreCondition); }
|   K_post_condition semantic_info_object { TAKE_KEPT(operationPostCondition); }
|   K_semantics semantic_info_object { TAKE_KEPT(operationSemantics); }
|   K_action semantic_info_object { TAKE_KEPT(operationSemantics); }
|   K_space text_value { ACT(operationSpace(TAKE($2))); }
|   K_time_complexity text_value { ACT(operationTimeComplexity(TAKE($2))); }
|   K_concurrency text_value { ACT(operationConcurrency(TAKE($2))); }
|   K_protocol text_value { ACT(operationProtocol(TAKE($2))); }
|   K_qualification text_value { ACT(operationQualification(TAKE($2))); }
|   K_exceptions text_value { ACT(operationExceptions(TAKE($2))); }
|   K_result text_value { ACT(operationResult(TAKE($2))); }
|   K_parameters parameter_list
|   element_property
;

parameter_list:
    '(' K_list K_Parameters parameter_objects ')'
;

parameter_objects:
    %empty
|   parameter_objects parameter_object
;

parameter_object:
    '(' K_object K_Parameter STRING { OPEN(parameterBegin(TAKE($4))); }
        parameter_properties ')' { CLOSE(parameterObject); }
;

parameter_properties:
    %empty
|   parameter_properties parameter_property
;

parameter_property:
    K_const boolean_value { ACT(parameterConst($2)); }
|   K_type text_value { ACT(parameterType(TAKE($2))); }
|   K_initv text_value { kelvane::String::adopt($2); }
|   element_property
;

semantic_info_object:
    '(' K_object K_Semantic_Info { OPEN(semanticInfoBegin()); }
        semantic_info_properties ')' { KEEP(semanticInfoObject); }
;

semantic_info_properties:
    %empty
|   semantic_info_properties semantic_info_property
;

semantic_info_property:
    K_diagram_ref text_value { ACT(semanticInfoDiagramRef(TAKE($2))); }
|   K_PDL text_value { ACT(semanticInfoPdl(TAKE($2))); }
|   element_property
;

class_attribute_list:
    '(' K_list K_class_attribute_list class_attribute_objects ')'
;

class_attribute_objects:
    %empty
|   class_attribute_objects class_attribute_object
;

class_attribute_object:
    '(' K_object K_ClassAttribute STRING { OPEN(classAttributeBegin(TAKE($4))); }
        class_attribute_properties ')' { CLOSE(classAttributeObject); }
;

class_attribute_properties:
    %empty
|   class_attribute_properties class_attribute_property
;

class_attribute_property:
    K_Containment usage_method_value { ACT(classAttributeContainment(TAKE($2))); }
|   K_derived boolean_value { ACT(classAttributeDerived($2)); }
|   K_static boolean_value { ACT(classAttributeStatic($2)); }
|   K_initv text_value { ACT(classAttributeInitv(TAKE($2))); }
|   K_type text_value { ACT(classAttributeType(TAKE($2))); }
|   element_property
;

friend_declaration_list:
    '(' K_list K_friend_declaration_list friend_declaration_objects ')'
;

friend_declaration_objects:
    %empty
|   friend_declaration_objects friend_declaration_object
;

friend_declaration_object:
    '(' K_object K_Friend_Declaration { OPEN(friendDeclarationBegin()); }
        element_properties ')' { CLOSE(friendDeclarationObject); }
;

element_properties:
    %empty
|   element_properties element_property
;

/* ---- State machines --------------------------------------------------------------------- */

state_machine_object:
    '(' K_object K_State_Machine { OPEN(stateMachineBegin()); }
        state_machine_properties ')' { CLOSE(stateMachineObject); }
;

state_machine_properties:
    %empty
|   state_machine_properties state_machine_property
;

state_machine_property:
    generic_property
|   K_states state_list
;

state_list:
    '(' K_list K_States state_objects ')'
;

state_objects:
    %empty
|   state_objects state_object
;

state_object:
    '(' K_object K_State STRING { OPEN(stateBegin(TAKE($4))); }
        state_properties ')' { CLOSE(stateObject); }
;

state_properties:
    %empty
|   state_properties state_property
;

state_property:
    K_type text_value { kelvane::String::adopt($2); }
|   K_transitions transition_list
|   K_actions action_list
|   K_statemachine state_machine_object
|   element_property
;

transition_list:
    '(' K_list K_transition_list state_transition_objects ')'
;

state_transition_objects:
    %empty
|   state_transition_objects state_transition_object
;

state_transition_object:
    '(' K_object K_State_Transition { OPEN(stateTransitionBegin()); }
        state_transition_properties ')' { CLOSE(stateTransitionObject); }
;

state_transition_properties:
    %empty
|   state_transition_properties state_transition_property
;

state_transition_property:
    K_action text_value { kelvane::String::adopt($2); }
|   K_condition text_value { kelvane::String::adopt($2); }
|   K_Event event_object { TAKE_KEPT(stateTransitionEvent); }
|   K_action action_object
|   K_sendEvent send_event_object
|   relationship_property
;

action_list:
    '(' K_list K_action_list action_items ')'
;

action_items:
    %empty
|   action_items action_object
|   action_items send_event_object
;

action_object:
    '(' K_object K_action STRING { OPEN(actionBegin(TAKE($4))); }
        action_properties ')' { CLOSE(actionObject); }
;

action_properties:
    %empty
|   action_properties action_property
;

action_property:
    element_property
|   K_ActionTime action_time_object
;

send_event_object:
    '(' K_object K_sendEvent { OPEN(sendEventBegin()); }
        send_event_properties ')' { CLOSE(sendEventObject); }
;

send_event_properties:
    %empty
|   send_event_properties send_event_property
;

send_event_property:
    K_target text_value { kelvane::String::adopt($2); }
|   K_parameters text_value { kelvane::String::adopt($2); }
|   K_Event event_object { TAKE_KEPT(sendEventEvent); }
|   element_property
|   K_ActionTime action_time_object
;

event_object:
    '(' K_object K_Event STRING { OPEN(eventBegin(TAKE($4))); }
        event_properties ')' { KEEP(eventObject); }
;

event_properties:
    %empty
|   event_properties event_property
;

event_property:
    K_parameters text_value { kelvane::String::adopt($2); }
|   element_property
;

action_time_object:
    '(' K_object K_ActionTime { OPEN(actionTimeBegin()); }
        action_time_properties ')' { CLOSE(actionTimeObject); }
;

action_time_properties:
    %empty
|   action_time_properties action_time_property
;

action_time_property:
    K_Event event_object { TAKE_KEPT(actionTimeEvent); }
|   K_condition text_value { kelvane::String::adopt($2); }
|   K_when STRING { kelvane::String::adopt($2); }
|   element_property
;

/* ---- Relationships --------------------------------------------------------------------------- */

visibility_relationship_list:
    '(' K_list K_visibility_relationship_list visibility_relationship_objects ')'
;

visibility_relationship_objects:
    %empty
|   visibility_relationship_objects visibility_relationship_object
;

visibility_relationship_object:
    '(' K_object K_Visibility_Relationship { OPEN(visibilityRelationshipBegin()); }
        relationship_properties ')' { CLOSE(visibilityRelationshipObject); }
;

relationship_properties:
    %empty
|   relationship_properties relationship_property
;

uses_relationship_list:
    '(' K_list K_uses_relationship_list uses_relationship_objects ')'
|   '(' K_list K_using_relationship_list uses_relationship_objects ')'
;

uses_relationship_objects:
    %empty
|   uses_relationship_objects uses_relationship_object
;

uses_relationship_object:
    '(' K_object K_Using_Relationship { OPEN(usingRelationshipBegin()); }
        uses_relationship_properties ')' { CLOSE(usesRelationshipObject); }
|   '(' K_object K_Uses_Relationship { OPEN(usesRelationshipBegin()); }
        uses_relationship_properties ')' { CLOSE(usesRelationshipObject); }
;

uses_relationship_properties:
    %empty
|   uses_relationship_properties uses_relationship_property
;

association_relationship_list:
    '(' K_list K_association_list association_relationship_objects ')'
|   '(' K_list K_unspecified_relationship_list association_relationship_objects ')'
;

association_relationship_objects:
    %empty
|   association_relationship_objects association_relationship_object
;

association_relationship_object:
    '(' K_object K_Unspecified_Relationship { OPEN(unspecifiedRelationshipBegin()); }
        association_relationship_properties ')' { CLOSE(associationRelationshipObject); }
|   '(' K_object K_Association { OPEN(associationRelationshipBegin()); }
        association_relationship_properties ')' { CLOSE(associationRelationshipObject); }
;

association_relationship_properties:
    %empty
|   association_relationship_properties association_relationship_property
;

has_relationship_list:
    '(' K_list K_has_relationship_list has_relationship_objects ')'
|   '(' K_list K_contains_relationship_list has_relationship_objects ')'
;

has_relationship_objects:
    %empty
|   has_relationship_objects has_relationship_object
;

has_relationship_object:
    '(' K_object K_Contains_Relationship { OPEN(containsRelationshipBegin()); }
        has_relationship_properties ')' { CLOSE(hasRelationshipObject); }
|   '(' K_object K_Has_Relationship { OPEN(hasRelationshipBegin()); }
        has_relationship_properties ')' { CLOSE(hasRelationshipObject); }
;

has_relationship_properties:
    %empty
|   has_relationship_properties has_relationship_property
;

inheritance_relationship_list:
    '(' K_list K_inheritance_relationship_list inheritance_relationship_objects ')'
;

inheritance_relationship_objects:
    %empty
|   inheritance_relationship_objects inheritance_relationship_object
;

inheritance_relationship_object:
    '(' K_object K_Inheritance_Relationship { OPEN(inheritanceRelationshipBegin()); }
        inheritance_relationship_properties ')' { CLOSE(inheritanceRelationshipObject); }
;

inheritance_relationship_properties:
    %empty
|   inheritance_relationship_properties inheritance_relationship_property
;

instantiation_relationship_object:
    '(' K_object K_Instantiation_Relationship { OPEN(instantiationRelationshipBegin()); }
        instantiation_relationship_properties ')' { CLOSE(instantiationRelationshipObject); }
|   null_value { kelvane::String::adopt($1); }
;

instantiation_relationship_properties:
    %empty
|   instantiation_relationship_properties instantiation_relationship_property
;

metaclass_relationship_object:
    '(' K_object K_Metaclass_Relationship { OPEN(metaclassRelationshipBegin()); }
        relationship_properties ')' { CLOSE(metaclassRelationshipObject); }
;

module_dependency_list:
    '(' K_list K_dependency_list module_dependency_objects ')'
|   '(' K_list K_visible_module_list module_dependency_objects ')'
;

module_dependency_objects:
    %empty
|   module_dependency_objects module_dependency_object
;

module_dependency_object:
    '(' K_object K_Module_Visibility_Relationship { OPEN(moduleVisibilityBegin()); }
        module_dependency_properties ')' { CLOSE(moduleDependencyObject); }
|   '(' K_object K_Dependency_Relationship { OPEN(dependencyBegin()); }
        module_dependency_properties ')' { CLOSE(moduleDependencyObject); }
;

module_dependency_properties:
    %empty
|   module_dependency_properties module_dependency_property
;

connection_list:
    '(' K_list K_connection_list connection_relationship_objects ')'
;

connection_relationship_objects:
    %empty
|   connection_relationship_objects connection_relationship_object
;

connection_relationship_object:
    '(' K_object K_Connection_Relationship { OPEN(connectionRelationshipBegin()); }
        connection_relationship_properties ')' { CLOSE(connectionRelationshipObject); }
;

connection_relationship_properties:
    %empty
|   connection_relationship_properties connection_relationship_property
;

relationship_property:
    K_label text_value { ACT(relationshipLabel(TAKE($2))); }
|   K_label null_value { kelvane::String::adopt($2); }
|   K_supplier name_value { ACT(relationshipSupplier(TAKE($2))); }
|   K_supplier qualified_name_value { ACT(relationshipSupplier(TAKE($2))); }
|   element_property
;

uses_relationship_property:
    K_friend boolean_value { ACT(usesRelationshipFriend($2)); }
|   K_client_cardinality cardinality_value
        { ACT(usesRelationshipClientCardinality(TAKE($2))); }
|   K_supplier_cardinality cardinality_value
        { ACT(usesRelationshipSupplierCardinality(TAKE($2))); }
|   relationship_property
;

association_relationship_property:
    K_friend boolean_value { ACT(associationRelationshipFriend($2)); }
|   K_client_cardinality cardinality_value
        { ACT(associationRelationshipClientCardinality(TAKE($2))); }
|   K_supplier_cardinality cardinality_value
        { ACT(associationRelationshipSupplierCardinality(TAKE($2))); }
|   relationship_property
;

has_relationship_property:
    K_static boolean_value { ACT(hasRelationshipStatic($2)); }
|   K_client_cardinality cardinality_value
        { ACT(hasRelationshipClientCardinality(TAKE($2))); }
|   K_supplier_cardinality cardinality_value
        { ACT(hasRelationshipSupplierCardinality(TAKE($2))); }
|   K_Containment usage_method_value { ACT(hasRelationshipContainment(TAKE($2))); }
|   K_usage_method usage_method_value { ACT(hasRelationshipContainment(TAKE($2))); }
|   K_friend boolean_value { ACT(hasRelationshipFriend($2)); }
|   K_qualification null_value { kelvane::String::adopt($2); }
|   relationship_property
;

inheritance_relationship_property:
    K_virtual boolean_value { ACT(inheritanceRelationshipVirtual($2)); }
|   K_friend boolean_value { ACT(inheritanceRelationshipFriend($2)); }
|   K_qualification null_value { kelvane::String::adopt($2); }
|   relationship_property
;

instantiation_relationship_property:
    K_friend boolean_value { ACT(instantiationRelationshipFriend($2)); }
|   relationship_property
;

module_dependency_property:
    K_supplier_is_spec boolean_value
|   K_supplier_is_subsystem boolean_value
|   relationship_property
;

connection_relationship_property:
    K_characteristics text_value { kelvane::String::adopt($2); }
|   K_supplier_is_device boolean_value
|   relationship_property
;

/* ---- Use cases, associations, roles ------------------------------------------------------------ */

use_case_object:
    '(' K_object K_UseCase STRING { OPEN(useCaseBegin(TAKE($4))); }
        use_case_properties ')' { CLOSE(useCaseObject); }
;

use_case_properties:
    %empty
|   use_case_properties use_case_property
;

use_case_property:
    K_rank text_value { kelvane::String::adopt($2); }
|   K_abstract boolean_value
|   K_logical_models logical_model_list
|   K_logical_presentations logical_presentation_list
|   K_superclasses inheritance_relationship_list
|   K_statediagram state_diagram_object
|   K_statemachine state_machine_object
|   element_property
;

association_object:
    '(' K_object K_Association STRING { OPEN(associationBegin(TAKE($4))); }
        association_properties ')' { CLOSE(associationObject); }
;

association_properties:
    %empty
|   association_properties association_property
;

association_property:
    K_AssociationClass name_value { ACT(associationAssociationClass(TAKE($2))); }
|   K_derived boolean_value { ACT(associationDerived($2)); }
|   K_Constraints text_value { ACT(associationConstraints(TAKE($2))); }
|   K_roles role_list
|   visible_property
;

role_list:
    '(' K_list K_role_list role_objects ')'
;

role_objects:
    %empty
|   role_objects role_object
;

role_object:
    '(' K_object K_Role STRING { OPEN(roleBegin(TAKE($4))); }
        role_properties ')' { CLOSE(roleObject); }
;

role_properties:
    %empty
|   role_properties role_property
;

role_property:
    K_friend boolean_value { ACT(roleFriend($2)); }
|   K_static boolean_value { ACT(roleStatic($2)); }
|   K_is_principal boolean_value { ACT(roleIsPrincipal($2)); }
|   K_is_aggregate boolean_value { ACT(roleIsAggregate($2)); }
|   K_is_navigable boolean_value { ACT(roleIsNavigable($2)); }
|   K_Containment usage_method_value { ACT(roleContainment(TAKE($2))); }
|   K_Constraints text_value { ACT(roleConstraints(TAKE($2))); }
|   K_client_cardinality cardinality_value { ACT(roleClientCardinality(TAKE($2))); }
|   K_keys class_attribute_list
|   relationship_property
;

/* ---- Objects, links, messages, mechanisms ------------------------------------------------------- */

object_object:
    '(' K_object K_Object STRING { OPEN(objectBegin(TAKE($4))); }
        object_properties ')' { CLOSE(objectObject); }
;

object_properties:
    %empty
|   object_properties object_property
;

object_property:
    K_multi boolean_value { ACT(objectMulti($2)); }
|   K_persistence text_value { ACT(objectPersistence(TAKE($2))); }
|   K_class name_value { ACT(objectClass(TAKE($2))); }
|   K_class qualified_name_value { ACT(objectClass(TAKE($2))); }
|   K_collaborators link_list
|   visible_property
;

link_list:
    '(' K_list K_link_list link_objects ')'
|   '(' K_list K_object_relationship_list link_objects ')'
;

link_objects:
    %empty
|   link_objects link_object
;

link_object:
    '(' K_object K_Object_Relationship { OPEN(objectRelationshipBegin()); }
        link_properties ')' { CLOSE(linkObject); }
|   '(' K_object K_Link { OPEN(linkBegin()); }
        link_properties ')' { CLOSE(linkObject); }
;

link_properties:
    %empty
|   link_properties link_property
;

link_property:
    K_Association name_value { kelvane::String::adopt($2); }
|   K_Association qualified_name_value { kelvane::String::adopt($2); }
|   K_to_outside boolean_value { ACT(linkToOutside($2)); }
|   K_from_outside boolean_value { ACT(linkFromOutside($2)); }
|   K_bidirectional boolean_value { ACT(linkBidirectional($2)); }
|   K_placement placement_value { ACT(linkPlacement(TAKE($2))); }
|   K_supplier_containment usage_method_value { ACT(linkSupplierContainment(TAKE($2))); }
|   K_supplier_usage_method usage_method_value { ACT(linkSupplierContainment(TAKE($2))); }
|   K_client_containment usage_method_value { ACT(linkClientContainment(TAKE($2))); }
|   K_client_usage_method usage_method_value { ACT(linkClientContainment(TAKE($2))); }
|   K_supplier_visibility object_visibility_value { ACT(linkSupplierVisibility(TAKE($2))); }
|   K_client_visibility object_visibility_value { ACT(linkClientVisibility(TAKE($2))); }
|   K_messages message_list
|   relationship_property
;

message_list:
    '(' K_list K_Messages message_objects ')'
;

message_objects:
    %empty
|   message_objects message_object
;

message_object:
    '(' K_object K_Message STRING { OPEN(messageBegin(TAKE($4))); }
        message_properties ')' { CLOSE(messageObject); }
;

message_properties:
    %empty
|   message_properties message_property
;

message_property:
    K_ordinal INTEGER { ACT(messageOrdinal($2)); }
|   K_dir text_value { ACT(messageDir(TAKE($2))); }
|   K_frequency text_value { ACT(messageFrequency(TAKE($2))); }
|   K_synchronization synchronization_value { ACT(messageSynchronization(TAKE($2))); }
|   K_Operation text_value { kelvane::String::adopt($2); }
|   K_sequence text_value { kelvane::String::adopt($2); }
|   element_property
;

mechanism_object:
    '(' K_object K_Mechanism { OPEN(mechanismBegin()); } '@' INTEGER { ACT(mechanismTag($6)); }
        mechanism_properties ')' { CLOSE(mechanismObject); }
;

mechanism_properties:
    %empty
|   mechanism_properties K_logical_models logical_model_list
;

/* ---- Physical model and processes ----------------------------------------------------------------- */

root_subsystem_object:
    '(' K_object K_root_subsystem STRING { OPEN(rootSubsystemBegin(TAKE($4))); }
        subsystem_properties ')' { CLOSE(rootSubsystemObject); }
|   '(' K_object K_SubSystem STRING { OPEN(rootSubSystemBegin(TAKE($4))); }
        subsystem_properties ')' { CLOSE(rootSubsystemObject); }
;

subsystem_object:
    '(' K_object K_SubSystem STRING { OPEN(subsystemBegin(TAKE($4))); }
        subsystem_properties ')' { CLOSE(subsystemObject); }
;

subsystem_properties:
    %empty
|   subsystem_properties subsystem_property
;

subsystem_property:
    K_path text_value { kelvane::String::adopt($2); }
|   K_physical_models physical_model_list
|   K_physical_presentations physical_presentation_list
|   K_visible_modules module_dependency_list
|   visible_property
|   unit_property
;

module_object:
    '(' K_object K_module STRING STRING STRING
        { OPEN(moduleBegin(TAKE($4), TAKE($5), TAKE($6))); }
        module_properties ')' { CLOSE(moduleObject); }
;

module_properties:
    %empty
|   module_properties module_property
;

module_property:
    K_declarations text_value { kelvane::String::adopt($2); }
|   K_path text_value { kelvane::String::adopt($2); }
|   K_visible_modules module_dependency_list
|   visible_property
;

processor_object:
    '(' K_object K_Processor STRING { OPEN(processorBegin(TAKE($4))); }
        processor_properties ')' { CLOSE(processorObject); }
;

processor_properties:
    %empty
|   processor_properties processor_property
;

processor_property:
    K_scheduling text_value { kelvane::String::adopt($2); }
|   K_characteristics text_value { kelvane::String::adopt($2); }
|   K_processes process_list
|   K_connections connection_list
|   visible_property
;

process_list:
    '(' K_list K_processes process_objects ')'
;

process_objects:
    %empty
|   process_objects process_object
;

process_object:
    '(' K_object K_Process STRING { OPEN(processBegin(TAKE($4))); }
        process_properties ')' { CLOSE(processObject); }
;

process_properties:
    %empty
|   process_properties process_property
;

process_property:
    K_priority text_value { kelvane::String::adopt($2); }
|   visible_property
;

device_object:
    '(' K_object K_Device STRING { OPEN(deviceBegin(TAKE($4))); }
        device_properties ')' { CLOSE(deviceObject); }
;

device_properties:
    %empty
|   device_properties device_property
;

device_property:
    K_characteristics text_value { kelvane::String::adopt($2); }
|   K_connections connection_list
|   visible_property
;

/* ---- Diagrams ---------------------------------------------------------------------------------------- */

class_diagram_object:
    '(' K_object K_ClassDiagram STRING { OPEN(classDiagramBegin(TAKE($4))); }
        class_diagram_properties ')' { CLOSE(classDiagramObject); }
;

use_case_diagram_object:
    '(' K_object K_UseCaseDiagram STRING { OPEN(useCaseDiagramBegin(TAKE($4))); }
        class_diagram_properties ')' { CLOSE(useCaseDiagramObject); }
;

tier_diagram_object:
    '(' K_object K_Tier_Diagram STRING { OPEN(tierDiagramBegin(TAKE($4))); }
        class_diagram_properties ')' { CLOSE(tierDiagramObject); }
;

old_diagram_object:
    '(' K_object K_Class_Diagram STRING { OPEN(oldClassDiagramBegin(TAKE($4))); }
        old_diagram_properties ')' { CLOSE(oldDiagramObject); }
|   '(' K_object K_Object_Diagram STRING { OPEN(oldObjectDiagramBegin(TAKE($4))); }
        old_diagram_properties ')' { CLOSE(oldObjectDiagramObject); }
;

object_diagram_object:
    '(' K_object K_ObjectDiagram STRING { OPEN(objectDiagramBegin(TAKE($4))); }
        object_diagram_properties ')' { CLOSE(objectDiagramObject); }
;

interaction_diagram_object:
    '(' K_object K_InteractionDiagram STRING { OPEN(interactionDiagramBegin(TAKE($4))); }
        interaction_diagram_properties ')' { CLOSE(interactionDiagramObject); }
;

module_diagram_object:
    '(' K_object K_Module_Diagram STRING { OPEN(moduleDiagramBegin(TAKE($4))); }
        module_diagram_properties ')' { CLOSE(moduleDiagramObject); }
;

process_diagram_object:
    '(' K_object K_Process_Diagram STRING { OPEN(processDiagramBegin(TAKE($4))); }
        process_diagram_properties ')' { CLOSE(processDiagramObject); }
;

state_diagram_object:
    '(' K_object K_State_Diagram STRING { OPEN(stateDiagramBegin(TAKE($4))); }
        state_diagram_properties ')' { CLOSE(stateDiagramObject); }
;

diagram_property:
    K_origin_y INTEGER
|   K_origin_x INTEGER
|   K_max_width INTEGER
|   K_max_height INTEGER
|   K_zoom INTEGER
|   K_title text_value { kelvane::String::adopt($2); }
|   controlled_property
;

class_diagram_properties:
    %empty
|   class_diagram_properties class_diagram_property
;

class_diagram_property:
    diagram_property
|   K_items '(' K_list K_diagram_item_list class_diagram_items ')'
;

class_diagram_items:
    %empty
|   class_diagram_items class_diagram_item
;

old_diagram_properties:
    %empty
|   old_diagram_properties old_diagram_property
;

old_diagram_property:
    K_size point
|   controlled_property
|   K_items '(' K_list K_diagram_item_list old_diagram_items ')'
;

old_diagram_items:
    %empty
|   old_diagram_items old_diagram_item
;

object_diagram_properties:
    %empty
|   object_diagram_properties object_diagram_property
;

object_diagram_property:
    K_mechanism_ref '@' INTEGER { ACT(diagramMechanismRef($3)); }
|   diagram_property
|   K_items '(' K_list K_diagram_item_list object_diagram_items ')'
;

object_diagram_items:
    %empty
|   object_diagram_items object_diagram_item
;

interaction_diagram_properties:
    %empty
|   interaction_diagram_properties interaction_diagram_property
;

interaction_diagram_property:
    K_mechanism_ref '@' INTEGER { ACT(diagramMechanismRef($3)); }
|   diagram_property
|   K_items '(' K_list K_diagram_item_list interaction_diagram_items ')'
;

interaction_diagram_items:
    %empty
|   interaction_diagram_items interaction_diagram_item
;

module_diagram_properties:
    %empty
|   module_diagram_properties module_diagram_property
;

module_diagram_property:
    diagram_property
|   K_items '(' K_list K_diagram_item_list module_diagram_items ')'
;

module_diagram_items:
    %empty
|   module_diagram_items module_diagram_item
;

process_diagram_properties:
    %empty
|   process_diagram_properties process_diagram_property
;

process_diagram_property:
    diagram_property
|   K_items '(' K_list K_diagram_item_list process_diagram_items ')'
;

process_diagram_items:
    %empty
|   process_diagram_items process_diagram_item
;

state_diagram_properties:
    %empty
|   state_diagram_properties state_diagram_property
;

state_diagram_property:
    diagram_property
|   K_items '(' K_list K_diagram_item_list state_diagram_items ')'
;

state_diagram_items:
    %empty
|   state_diagram_items state_diagram_item
;

/* ---- Items allowed on each kind of diagram ---------------------------------------------------------- */

class_diagram_item:
    class_view_object
|   category_view_object
|   has_view_object
|   import_view_object
|   inherit_view_object
|   instantiate_view_object
|   metaclass_view_object
|   association_view_object
|   association_view_new_object
|   uses_view_object
|   label_object
|   note_view_object
|   attach_view_object
|   assoc_attach_view_object
|   inherit_tree_view_object
|   assoc_constraint_view_object
|   tier_view_object
|   use_case_view_object
;

old_diagram_item:
    contains_diagram_arc_object
|   inheritance_diagram_arc_object
|   instantiation_diagram_arc_object
|   metaclass_diagram_arc_object
|   object_diagram_arc_object
|   unspecified_diagram_arc_object
|   using_diagram_arc_object
|   node_diagram_item_object
|   message_node_diagram_item_object
;

object_diagram_item:
    object_view_object
|   class_instance_view_object
|   object_link_view_object
|   mess_view_object
|   label_object
|   note_view_object
|   attach_view_object
|   data_flow_view_object
;

interaction_diagram_item:
    inter_obj_view_object
|   inter_mess_view_object
|   self_mess_view_object
|   label_object
|   note_view_object
|   attach_view_object
;

module_diagram_item:
    mod_view_object
|   sub_sys_view_object
|   module_visibility_view_object
|   label_object
|   note_view_object
|   attach_view_object
;

process_diagram_item:
    processor_view_object
|   device_view_object
|   connection_view_object
|   label_object
|   note_view_object
|   attach_view_object
;

state_diagram_item:
    state_view_object
|   state_view_short_object
|   transition_view_object
|   label_object
|   note_view_object
|   attach_view_object
;

/* ---- Shared view property groups ------------------------------------------------------------------------ */

view_property:
    K_autoResize boolean_value
|   K_hidden boolean_value
|   K_location point
|   K_icon text_value { kelvane::String::adopt($2); }
|   K_font font_object
|   K_Parent_View '@' INTEGER
|   '@' INTEGER { ACT(viewTag($2)); }
|   K_label label_object
|   K_stereotype stereotype_value
|   generic_property
;

size_property:
    K_height INTEGER
|   K_width INTEGER
;

connector_properties:
    %empty
|   connector_properties connector_property
;

connector_property:
    K_client '@' INTEGER { ACT(connectorClient($3)); }
|   K_supplier '@' INTEGER { ACT(connectorSupplier($3)); }
|   K_drawSupplier '@' INTEGER
|   K_terminal_attachment point
|   K_origin_attachment point
|   K_line_style INTEGER
|   K_vertices points_list
|   view_property
;

class_view_properties:
    %empty
|   class_view_properties class_view_property
;

class_view_property:
    K_IncludeOperation boolean_value
|   K_IncludeAttribute boolean_value
|   K_SuppressOperation boolean_value
|   K_SuppressAttribute boolean_value
|   K_annotation INTEGER
|   K_compartment compartment_object
|   view_property
|   size_property
;

category_view_properties:
    %empty
|   category_view_properties category_view_property
;

category_view_property:
    K_annotation INTEGER
|   K_compartment compartment_object
|   view_property
|   size_property
;

// The two label forms read their properties into the placeholder.
stereotype_value:
    '(' K_object K_SegLabel { PUSH_PLACEHOLDER(); } label_properties ')' { POP_PLACEHOLDER(); }
|   '(' K_object K_ItemLabel { PUSH_PLACEHOLDER(); } label_properties ')' { POP_PLACEHOLDER(); }
|   boolean_value
;

// Boxes with nothing but the common view and size keys.
box_view_properties:
    %empty
|   box_view_properties box_view_property
;

box_view_property:
    view_property
|   size_property
;

/* ---- Views on class, use-case and tier diagrams ----------------------------------------------------------- */

class_view_object:
    '(' K_object K_ClassView STRING STRING { OPEN(classViewBegin(TAKE($4), TAKE($5))); }
        '@' INTEGER { ACT(classViewTag($8)); }
        class_view_properties ')' { CLOSE(classViewObject); }
;

use_case_view_object:
    '(' K_object K_UseCaseView STRING { OPEN(useCaseViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(useCaseViewTag($7)); }
        class_view_properties ')' { CLOSE(useCaseViewObject); }
;

category_view_object:
    '(' K_object K_CategoryView STRING { OPEN(categoryViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(categoryViewTag($7)); }
        category_view_properties ')' { CLOSE(categoryViewObject); }
;

tier_view_object:
    '(' K_object K_TierView STRING { OPEN(tierViewBegin(TAKE($4))); } '@' INTEGER
        category_view_properties ')' { CLOSE(tierViewObject); }
;

has_view_object:
    '(' K_object K_HasView STRING { OPEN(hasViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(hasViewObject); }
;

import_view_object:
    '(' K_object K_ImportView STRING { OPEN(importViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(importViewObject); }
;

inherit_view_object:
    '(' K_object K_InheritView STRING { OPEN(inheritViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(inheritViewObject); }
;

instantiate_view_object:
    '(' K_object K_InstantiateView STRING { OPEN(instantiateViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(instantiateViewObject); }
;

metaclass_view_object:
    '(' K_object K_MetaclassView STRING { OPEN(metaclassViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(metaclassViewObject); }
;

association_view_object:
    '(' K_object K_AssociationView STRING { OPEN(associationViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(associationViewObject); }
|   '(' K_object K_UndefinedView STRING { OPEN(undefinedViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(associationViewObject); }
;

uses_view_object:
    '(' K_object K_UsesView STRING { OPEN(usesViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(usesViewObject); }
;

association_view_new_object:
    '(' K_object K_AssociationViewNew STRING { OPEN(associationViewNewBegin(TAKE($4))); }
        '@' INTEGER { ACT(associationViewNewTag($7)); }
        association_view_new_properties ')' { CLOSE(associationViewNewObject); }
;

association_view_new_properties:
    %empty
|   association_view_new_properties association_view_new_property
;

association_view_new_property:
    class_view_property
|   K_roleview_list '(' K_list K_RoleViews role_view_objects ')'
;

role_view_objects:
    %empty
|   role_view_objects role_view_object
;

role_view_object:
    '(' K_object K_RoleView STRING { OPEN(roleViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(roleViewObject); }
;

attach_view_object:
    '(' K_object K_AttachView STRING { OPEN(attachViewBegin(TAKE($4))); } '@' INTEGER
        connector_properties ')' { CLOSE(attachViewObject); }
;

assoc_attach_view_object:
    '(' K_object K_AssocAttachView STRING { OPEN(assocAttachViewBegin(TAKE($4))); } '@' INTEGER
        assoc_attach_view_properties ')' { CLOSE(assocAttachViewObject); }
;

assoc_attach_view_properties:
    %empty
|   assoc_attach_view_properties assoc_attach_view_property
;

assoc_attach_view_property:
    K_anchor INTEGER
|   connector_property
;

assoc_constraint_view_object:
    '(' K_object K_AssocConstraintView STRING { OPEN(assocConstraintViewBegin(TAKE($4))); }
        '@' INTEGER connector_properties ')' { CLOSE(assocConstraintViewObject); }
;

inherit_tree_view_object:
    '(' K_object K_InheritTreeView STRING { OPEN(inheritTreeViewBegin(TAKE($4))); }
        inherit_tree_view_properties ')' { CLOSE(inheritTreeViewObject); }
;

inherit_tree_view_properties:
    %empty
|   inherit_tree_view_properties inherit_tree_view_property
;

inherit_tree_view_property:
    K_vertices points_list
|   K_supplier '@' INTEGER { ACT(connectorSupplier($3)); }
|   view_property
;

note_view_object:
    '(' K_object K_NoteView { OPEN(noteViewBegin()); } '@' INTEGER { ACT(noteViewTag($6)); }
        box_view_properties ')' { CLOSE(noteViewObject); }
;

/* ---- Labels and compartments ---------------------------------------------------------------------------------- */

label_object:
    '(' K_object K_Label { OPEN(labelBegin()); } label_properties ')' { CLOSE(labelObject); }
|   seg_label_object
|   item_label_object
;

seg_label_object:
    '(' K_object K_SegLabel { OPEN(segLabelBegin()); } label_properties ')'
        { CLOSE(segLabelObject); }
;

item_label_object:
    '(' K_object K_ItemLabel { OPEN(itemLabelBegin()); } label_properties ')'
        { CLOSE(itemLabelObject); }
;

label_properties:
    %empty
|   label_properties label_property
;

label_property:
    K_label text_value { ACT(labelText(TAKE($2))); }
|   K_underline boolean_value
|   K_boxed boolean_value
|   K_orientation INTEGER
|   K_height INTEGER
|   K_pctDist INTEGER
|   K_pctDist REAL
|   K_justify INTEGER
|   K_max_width INTEGER
|   K_width INTEGER
|   K_nlines INTEGER
|   K_anchor_loc INTEGER
|   K_anchor INTEGER
|   view_property
;

compartment_object:
    '(' K_object K_Compartment { OPEN(compartmentBegin()); }
        compartment_properties ')' { CLOSE(compartmentObject); }
;

compartment_properties:
    %empty
|   compartment_properties compartment_property
;

compartment_property:
    label_property
|   K_compartmentItems '(' K_list K_Compartment compartment_items ')'
;

compartment_items:
    %empty
|   compartment_items text_value { ACT(compartmentItem(TAKE($2))); }
;

/* ---- Items of the older notation --------------------------------------------------------------------------------- */

contains_diagram_arc_object:
    '(' K_object K_Contains_Diagram_Arc { OPEN(containsDiagramArcBegin()); }
        STRING { ACT(containsDiagramArcNamed(TAKE($5))); }
        contains_diagram_arc_properties ')' { CLOSE(containsDiagramArcObject); }
;

inheritance_diagram_arc_object:
    '(' K_object K_Inheritance_Diagram_Arc { OPEN(inheritanceDiagramArcBegin()); }
        STRING { ACT(inheritanceDiagramArcNamed(TAKE($5))); }
        inheritance_diagram_arc_properties ')' { CLOSE(inheritanceDiagramArcObject); }
;

instantiation_diagram_arc_object:
    '(' K_object K_Instantiation_Diagram_Arc { OPEN(instantiationDiagramArcBegin()); }
        STRING { ACT(instantiationDiagramArcNamed(TAKE($5))); }
        arc_properties ')' { CLOSE(instantiationDiagramArcObject); }
;

metaclass_diagram_arc_object:
    '(' K_object K_Metaclass_Diagram_Arc { OPEN(metaclassDiagramArcBegin()); }
        STRING { ACT(metaclassDiagramArcNamed(TAKE($5))); }
        arc_properties ')' { CLOSE(metaclassDiagramArcObject); }
;

unspecified_diagram_arc_object:
    '(' K_object K_Unspecified_Diagram_Arc { OPEN(unspecifiedDiagramArcBegin()); }
        STRING { ACT(unspecifiedDiagramArcNamed(TAKE($5))); }
        unspecified_diagram_arc_properties ')' { CLOSE(unspecifiedDiagramArcObject); }
;

using_diagram_arc_object:
    '(' K_object K_Using_Diagram_Arc { OPEN(usingDiagramArcBegin()); }
        STRING { ACT(usingDiagramArcNamed(TAKE($5))); }
        using_diagram_arc_properties ')' { CLOSE(usingDiagramArcObject); }
;

object_diagram_arc_object:
    '(' K_object K_Object_Diagram_Arc { OPEN(objectDiagramArcBegin()); }
        STRING object_diagram_arc_tag { ACT(objectDiagramArcNamed(TAKE($5))); }
        object_diagram_arc_properties ')' { CLOSE(objectDiagramArcObject); }
;

object_diagram_arc_tag:
    %empty
|   '@' INTEGER { ACT(objectDiagramArcTag($2)); }
;

node_diagram_item_object:
    '(' K_object K_Node_Diagram_Item STRING { OPEN(nodeDiagramItemBegin(TAKE($4))); }
        '@' INTEGER { ACT(nodeDiagramItemTag($7)); }
        node_diagram_item_properties ')' { CLOSE(nodeDiagramItemObject); }
;

message_node_diagram_item_object:
    '(' K_object K_Message_Node_Diagram_Item { OPEN(messageNodeDiagramItemBegin()); }
        STRING { ACT(messageNodeDiagramItemNamed(TAKE($5))); }
        message_node_diagram_item_properties ')' { CLOSE(messageNodeDiagramItemObject); }
;

arc_properties:
    %empty
|   arc_properties arc_property
;

arc_property:
    K_client '@' INTEGER { ACT(connectorClient($3)); }
|   K_supplier '@' INTEGER { ACT(connectorSupplier($3)); }
|   K_label_location point
|   K_vertices points_list
|   K_label text_value { kelvane::String::adopt($2); }
|   K_label null_value { kelvane::String::adopt($2); }
|   diagram_item_property
;

diagram_item_property:
    K_location point
|   K_item_kind '(' K_value K_Diagram_Node_Kind STRING ')' { kelvane::String::adopt($5); }
|   generic_property
;

node_diagram_item_properties:
    %empty
|   node_diagram_item_properties node_diagram_item_property
;

node_diagram_item_property:
    K_name_location point
|   K_node_name name_value { kelvane::String::adopt($2); }
|   K_node_name qualified_name_value { kelvane::String::adopt($2); }
|   diagram_item_property
;

message_node_diagram_item_properties:
    %empty
|   message_node_diagram_item_properties message_node_diagram_item_property
;

message_node_diagram_item_property:
    K_object_arc '@' INTEGER { ACT(messViewObjectArc($3)); }
|   K_its_location point
|   K_synchronization synchronization_value { kelvane::String::adopt($2); }
|   K_reversed boolean_value
|   node_diagram_item_property
;

// Keys of the arc kinds: cardinality ends, access and friendship, all ignored.
cardinality_end_property:
    K_client_cardinality_location point
|   K_supplier_cardinality_location point
|   K_client_cardinality cardinality_value { kelvane::String::adopt($2); }
|   K_supplier_cardinality cardinality_value { kelvane::String::adopt($2); }
;

arc_access_property:
    K_access access_value { kelvane::String::adopt($2); }
|   K_exportControl access_value { kelvane::String::adopt($2); }
;

contains_diagram_arc_properties:
    %empty
|   contains_diagram_arc_properties contains_diagram_arc_property
;

contains_diagram_arc_property:
    K_usage_method usage_method_value { kelvane::String::adopt($2); }
|   cardinality_end_property
|   arc_access_property
|   K_friend boolean_value
|   arc_property
;

inheritance_diagram_arc_properties:
    %empty
|   inheritance_diagram_arc_properties inheritance_diagram_arc_property
;

inheritance_diagram_arc_property:
    arc_access_property
|   K_virtual boolean_value
|   K_friend boolean_value
|   arc_property
;

unspecified_diagram_arc_properties:
    %empty
|   unspecified_diagram_arc_properties unspecified_diagram_arc_property
;

unspecified_diagram_arc_property:
    cardinality_end_property
|   K_friend boolean_value
|   arc_property
;

using_diagram_arc_properties:
    %empty
|   using_diagram_arc_properties using_diagram_arc_property
;

using_diagram_arc_property:
    cardinality_end_property
|   arc_access_property
|   K_friend boolean_value
|   arc_property
;

object_diagram_arc_properties:
    %empty
|   object_diagram_arc_properties object_diagram_arc_property
;

object_diagram_arc_property:
    K_client_containment usage_method_value { kelvane::String::adopt($2); }
|   K_supplier_containment usage_method_value { kelvane::String::adopt($2); }
|   K_client_usage_method usage_method_value { kelvane::String::adopt($2); }
|   K_supplier_usage_method usage_method_value { kelvane::String::adopt($2); }
|   K_client_visibility object_visibility_value { kelvane::String::adopt($2); }
|   K_supplier_visibility object_visibility_value { kelvane::String::adopt($2); }
|   K_bidirectional boolean_value
|   arc_property
;

/* ---- Views on object diagrams -------------------------------------------------------------------------------------- */

object_view_object:
    '(' K_object K_ObjectView STRING { OPEN(objectViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(objectViewTag($7)); }
        object_view_properties ')' { CLOSE(objectViewObject); }
;

object_view_properties:
    %empty
|   object_view_properties object_view_property
;

object_view_property:
    K_y_offset INTEGER
|   K_y_offset REAL
|   K_x_offset INTEGER
|   K_x_offset REAL
|   K_subobjects INTEGER { ACT(objectViewSubobjects($2)); }
|   class_view_property
;

class_instance_view_object:
    '(' K_object K_ClassInstanceView STRING { OPEN(classInstanceViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(classInstanceViewTag($7)); }
        class_view_properties ')' { CLOSE(classInstanceViewObject); }
;

object_link_view_object:
    '(' K_object K_ObjectRelView STRING { OPEN(objectRelViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(objectRelViewTag($7)); }
        connector_properties ')' { CLOSE(objectLinkViewObject); }
|   '(' K_object K_LinkView STRING { OPEN(linkViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(linkViewTag($7)); }
        connector_properties ')' { CLOSE(objectLinkViewObject); }
|   '(' K_object K_SelfObjectRelView STRING { OPEN(selfObjectRelViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(selfObjectRelViewTag($7)); }
        connector_properties ')' { CLOSE(objectLinkViewObject); }
|   '(' K_object K_LinkSelfView STRING { OPEN(linkSelfViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(linkSelfViewTag($7)); }
        connector_properties ')' { CLOSE(objectLinkViewObject); }
;

mess_view_object:
    '(' K_object K_MessView STRING { OPEN(messViewBegin(TAKE($4))); }
        mess_view_properties ')' { CLOSE(messViewObject); }
;

mess_view_properties:
    %empty
|   mess_view_properties mess_view_property
;

mess_view_property:
    K_object_arc '@' INTEGER { ACT(messViewObjectArc($3)); }
|   K_dir INTEGER { ACT(messViewDir($2)); }
|   K_terminus point
|   K_origin point
|   K_orientation INTEGER
|   K_height INTEGER
|   K_pctDist INTEGER
|   K_pctDist REAL
|   K_DataFlowView '@' INTEGER
|   view_property
;

data_flow_view_object:
    '(' K_object K_DataFlowView STRING { OPEN(dataFlowViewBegin(TAKE($4))); }
        data_flow_view_properties ')' { CLOSE(dataFlowViewObject); }
;

data_flow_view_properties:
    %empty
|   data_flow_view_properties data_flow_view_property
;

data_flow_view_property:
    K_MessView '@' INTEGER
|   K_dir INTEGER
|   K_height INTEGER
|   view_property
;

/* ---- Views on interaction diagrams ---------------------------------------------------------------------------------- */

inter_obj_view_object:
    '(' K_object K_InterObjView STRING { OPEN(interObjViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(interObjViewTag($7)); }
        inter_obj_view_properties ')' { CLOSE(interObjViewObject); }
;

inter_obj_view_properties:
    %empty
|   inter_obj_view_properties inter_obj_view_property
;

inter_obj_view_property:
    K_annotation INTEGER
|   K_width INTEGER
|   K_height INTEGER
|   K_icon_height INTEGER
|   K_icon_width INTEGER
|   K_icon_y_offset INTEGER
|   K_InterObjView
|   K_Focus_Of_Control focus_of_control_object
|   view_property
;

focus_of_control_object:
    '(' K_object K_Focus_Of_Control STRING { OPEN(focusOfControlBegin(TAKE($4))); }
        '@' INTEGER { ACT(focusOfControlTag($7)); }
        focus_of_control_properties ')' { CLOSE(focusOfControlObject); }
;

focus_of_control_properties:
    %empty
|   focus_of_control_properties focus_of_control_property
;

focus_of_control_property:
    K_Nested boolean_value
|   K_y_coord INTEGER
|   K_height INTEGER
|   K_InterObjView '@' INTEGER
|   view_property
;

inter_mess_view_object:
    '(' K_object K_InterMessView STRING { OPEN(interMessViewBegin(TAKE($4))); }
        inter_mess_view_properties ')' { CLOSE(interMessViewObject); }
;

self_mess_view_object:
    '(' K_object K_SelfMessView STRING { OPEN(selfMessViewBegin(TAKE($4))); }
        inter_mess_view_properties ')' { CLOSE(selfMessViewObject); }
;

inter_mess_view_properties:
    %empty
|   inter_mess_view_properties inter_mess_view_property
;

inter_mess_view_property:
    K_client '@' INTEGER { ACT(connectorClient($3)); }
|   K_supplier '@' INTEGER { ACT(connectorSupplier($3)); }
|   K_Focus_Entry '@' INTEGER
|   K_Focus_Dest '@' INTEGER
|   K_Focus_Src '@' INTEGER
|   K_ordinal INTEGER
|   K_terminus point
|   K_origin point
|   view_property
;

/* ---- Views on module, process and state diagrams ---------------------------------------------------------------------- */

mod_view_object:
    '(' K_object K_ModView STRING STRING STRING
        { OPEN(modViewBegin(TAKE($4), TAKE($5), TAKE($6))); }
        '@' INTEGER { ACT(modViewTag($9)); }
        box_view_properties ')' { CLOSE(modViewObject); }
;

sub_sys_view_object:
    '(' K_object K_SubSysView STRING { OPEN(subSysViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(subSysViewTag($7)); }
        box_view_properties ')' { CLOSE(subSysViewObject); }
;

module_visibility_view_object:
    '(' K_object K_ModVisView STRING { OPEN(modVisViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(moduleVisibilityViewObject); }
|   '(' K_object K_DependencyView STRING { OPEN(dependencyViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(moduleVisibilityViewObject); }
;

processor_view_object:
    '(' K_object K_ProcessorView STRING { OPEN(processorViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(processorViewTag($7)); }
        annotated_box_view_properties ')' { CLOSE(processorViewObject); }
;

device_view_object:
    '(' K_object K_DeviceView STRING { OPEN(deviceViewBegin(TAKE($4))); }
        '@' INTEGER { ACT(deviceViewTag($7)); }
        annotated_box_view_properties ')' { CLOSE(deviceViewObject); }
;

annotated_box_view_properties:
    %empty
|   annotated_box_view_properties annotated_box_view_property
;

annotated_box_view_property:
    K_annotation INTEGER
|   box_view_property
;

connection_view_object:
    '(' K_object K_ConnectionView STRING { OPEN(connectionViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(connectionViewObject); }
;

state_view_object:
    '(' K_object K_StateView STRING STRING { OPEN(stateViewBegin(TAKE($4), TAKE($5))); }
        '@' INTEGER { ACT(stateViewTag($8)); }
        state_view_properties ')' { CLOSE(stateViewObject); }
;

state_view_short_object:
    '(' K_object K_StateView STRING { OPEN(stateViewShortBegin(TAKE($4))); }
        '@' INTEGER { ACT(stateViewShortTag($7)); }
        state_view_properties ')' { CLOSE(stateViewShortObject); }
;

state_view_properties:
    %empty
|   state_view_properties state_view_property
;

state_view_property:
    K_size INTEGER
|   box_view_property
|   K_compartment compartment_object
;

transition_view_object:
    '(' K_object K_SelfTransView STRING { OPEN(selfTransViewBegin(TAKE($4))); }
        connector_properties ')' { CLOSE(transitionViewObject); }
|   '(' K_object K_TransView STRING { OPEN(transViewBegin(TAKE($4))); }
        trans_view_properties ')' { CLOSE(transitionViewObject); }
;

trans_view_properties:
    %empty
|   trans_view_properties trans_view_property
;

trans_view_property:
    K_x_offset boolean_value
|   connector_property
;

%%

static int tarvo_lex(TARVO_STYPE* value, kelvane::TarvoParser::Context& ctx) {
    int code = ctx.source.nextToken();
    kelvane::TokenValue& token = ctx.source.tokenValue();
    switch (code) {
    case kelvane::kInteger: value->integer = token.integer; break;
    case kelvane::kReal: value->real = token.real; break;
    case kelvane::kString:
    case kelvane::kText: value->text = kelvane::String(std::string_view(token.text)).release(); break;
    default: break;
    }
    return code;
}

static void tarvo_error(kelvane::TarvoParser::Context& ctx, const char* message) {
    // The skeleton reports a full stack as exhausted memory.
    bool overflow = std::string_view(message) == "memory exhausted";
    ctx.source.reportError(overflow ? "Parser stack overflow" : "Syntax error");
}

namespace {

kelvane::ParserProbe* activeProbe = nullptr;
int statesListed = -1;  // states of the stack listing in progress, -1 outside one

}  // namespace

// Only two pieces of the trace matter to a probe: "Reducing stack by rule %d"
// and the stack listing, "Stack now" followed by one " %d" per state.
static int tarvoTrace(FILE*, const char* format, ...) {
    if (activeProbe == nullptr) return 0;
    std::string_view piece(format);
    if (piece.starts_with("Reducing stack by rule ")) {
        va_list arguments;
        va_start(arguments, format);
        int rule = va_arg(arguments, int);
        va_end(arguments);
        activeProbe->ruleReduced(rule);
    } else if (piece == "Stack now") {
        statesListed = 0;
    } else if (statesListed >= 0 && piece == " %d") {
        ++statesListed;
    } else if (statesListed >= 0 && piece == "\n") {
        activeProbe->stackDepth(statesListed);
        statesListed = -1;
    }
    return 0;
}

void tarvoUseProbe(kelvane::ParserProbe* probe) {
    activeProbe = probe;
    statesListed = -1;
    tarvo_debug = probe != nullptr;
}

// Rule 0 is the skeleton's own start rule and is never reduced.
int tarvoRuleCount() { return YYNRULES - 1; }
