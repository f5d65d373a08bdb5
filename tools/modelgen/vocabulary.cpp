/*
 * Builds names and prose by picking words from fixed tables. Every choice comes from the
 * RandomSource the caller passes in, and nothing is kept between calls. Both paragraph and lines
 * are made of sentences, which mix nouns with words from kProse. The order of the draws is part of
 * the result: an added, dropped or moved draw shifts what later calls get from the same source.
 */
#include "vocabulary.h"

#include <array>
#include <cctype>

namespace kelvane::modelgen::words {
namespace {

// The size is written out by hand in each table. One word too many does not compile, but one too
// few leaves an empty word at the end that can be picked, so change the size with the words.
constexpr std::array<std::string_view, 96> kNouns = {
    "account",   "invoice",  "ledger",   "order",     "customer", "shipment", "parcel",
    "route",     "vehicle",  "driver",   "depot",     "stock",    "item",     "price",
    "tariff",    "payment",  "refund",   "voucher",   "contract", "clause",   "policy",
    "claim",     "premium",  "schedule", "slot",      "booking",  "seat",     "ticket",
    "event",     "venue",    "member",   "card",      "loan",     "copy",     "title",
    "author",    "subject",  "report",   "audit",     "entry",    "journal",  "budget",
    "forecast",  "sensor",   "reading",  "alarm",     "device",   "gateway",  "message",
    "channel",   "queue",    "batch",    "job",       "task",     "project",  "milestone",
    "risk",      "supplier", "quote",    "catalogue", "product",  "variant",  "discount",
    "coupon",    "address",  "region",   "currency",  "rate",     "balance",  "transfer",
    "statement", "receipt",  "basket",   "session",   "profile",  "role",     "permit",
    "licence",   "asset",    "lease",    "meter",     "tenant",   "contact",  "case",
    "ticketing", "rule",     "limit",    "quota",     "period",   "calendar", "shift",
    "roster",    "team",     "site",     "zone",      "label"};

// Kept in lower case, since operationName puts the verb first and unchanged. Some words, such as
// "audit" and "refund", are nouns here too, so a name like "auditAudit" can occur.
constexpr std::array<std::string_view, 40> kVerbs = {
    "open",     "close",   "compute",  "validate", "register", "cancel",   "approve", "reject",
    "schedule", "assign",  "release",  "reserve",  "confirm",  "dispatch", "archive", "restore",
    "publish",  "notify",  "merge",    "split",    "settle",   "charge",   "refund",  "audit",
    "export",   "import",  "transfer", "renew",    "suspend",  "resume",   "price",   "rate",
    "allocate", "collect", "deliver",  "inspect",  "record",   "report",   "match",   "sort"};

constexpr std::array<std::string_view, 24> kAreas = {
    "Finance",    "Logistics",  "Sales",      "Service",    "Inventory",   "Billing",
    "Planning",   "Operations", "Compliance", "Marketing",  "Support",     "Procurement",
    "Payroll",    "Fleet",      "Lending",    "Insurance",  "Metering",    "Hospitality",
    "Publishing", "Identity",   "Reporting",  "Scheduling", "Warehousing", "Treasury"};

constexpr std::array<std::string_view, 10> kPrimitives = {
    "int", "long", "bool", "double", "String", "Date", "Money", "Duration", "Count", "Text"};

// Used by sentence alone, so there is no accessor for it.
constexpr std::array<std::string_view, 56> kProse = {
    "the",     "a",       "each",    "every",   "one",      "of",       "to",       "for",
    "is",      "are",     "kept",    "until",   "when",     "after",    "before",   "with",
    "without", "and",     "or",      "only",    "its",      "their",    "whole",    "open",
    "closed",  "pending", "current", "next",    "previous", "last",     "first",    "valid",
    "expired", "records", "holds",   "belongs", "refers",   "changes",  "counts",   "checks",
    "lists",   "tracks",  "owns",    "moves",   "sends",    "receives", "computes", "stores",
    "day",     "week",    "branch",  "desk",    "system",   "clerk",    "manager",  "customer"};

}  // namespace

// The spans point into constants that live as long as the program, so callers may keep them.
std::span<const std::string_view> nouns() { return kNouns; }
std::span<const std::string_view> verbs() { return kVerbs; }
std::span<const std::string_view> areas() { return kAreas; }
std::span<const std::string_view> primitiveTypes() { return kPrimitives; }

std::string capitalised(std::string_view word) {
    std::string made(word);
    // An empty word comes back empty. The cast to unsigned char is needed because toupper is
    // undefined for negative values other than EOF.
    if (!made.empty())
        made[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(made[0])));
    return made;
}

std::string operationName(RandomSource& random) {
    // Two statements fix the order of the draws, verb before noun; "open" and "invoice" give
    // "openInvoice".
    std::string made(random.pick(verbs()));
    made += capitalised(random.pick(nouns()));
    return made;
}

std::string sentence(RandomSource& random, int words) {
    // The first noun is added before the loop, so a count below 1 still gives one word and a full
    // stop.
    std::string made = capitalised(random.pick(nouns()));
    for (int i = 1; i < words; ++i) {
        made += ' ';
        // Nouns fall at i = 2, 5, 8 and so on: six words run noun, prose, noun, prose, prose,
        // noun.
        made += i % 3 == 2 ? random.pick(nouns())
                           : random.pick(std::span<const std::string_view>(kProse));
    }
    made += '.';
    return made;
}

std::string paragraph(RandomSource& random, int sentences) {
    std::string made;
    for (int i = 0; i < sentences; ++i) {
        // The space goes before each sentence but the first, so none trails; a count of 0 gives an
        // empty string.
        if (i) made += ' ';
        made += sentence(random, random.between(5, 12));
    }
    return made;
}

std::string lines(RandomSource& random, int count) {
    std::string made;
    for (int i = 0; i < count; ++i) {
        // Three lines hold two line feeds and none at the end, so splitting the text leaves no
        // empty last line.
        if (i) made += '\n';
        made += sentence(random, random.between(6, 13));
    }
    return made;
}

}  // namespace kelvane::modelgen::words
