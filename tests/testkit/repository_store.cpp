/*
 * Fills a RepositoryStore with a small fixed set of data and returns it by value, so each test can
 * change its own copy.
 */
#include "repository_store.h"

namespace repotest {

RepositoryStore SampleStore() {
  RepositoryStore store;
  store.users = {{"ana", "s3cret", "Ana", "Lopez", "F", "ana@example.org"}};
  const std::string definition =
      "<BPDefinition><BusinessProcess><PngId>5</PngId></BusinessProcess></BPDefinition>";
  const StoredOrganization acme{"1", "Acme", "2", {"Buyer", "Admin"}};
  // Times are the digits after the decimal point: "5" is half a day, noon, and "25" a quarter, six
  // in the morning.
  store.versions = {
      {5,
       1,
       0,
       {{"1", true, "Orders"}, {"2", false, "Pedidos"}},
       definition,
       "ana",
       "",
       {acme},
       "45000",
       "5"},
      {5, 2, 1, {{"1", true, "Orders"}}, definition, "ana", "", {acme}, "45001", "25"},
  };
  // Apostrophes and "&" show whether special characters survive the trip through XML.
  store.organizations = {acme, {"O'1", "O'Brien & Co", "U'1", {"Clerk"}}};
  // The last field is empty, so this function is answered without TipoVertical.
  store.functions = {{11, "Send mail", "T1", "Sends one mail", "1.0", "Mail", ""}};
  store.connectorTypes = {{"T1", "Mail connector"}};
  store.categories = {"Mail"};
  store.profiles = {{"P1", "Buyers"}, {"P2", "Clerks & Co"}, {"P3", "Admins"}};
  store.verticals =
      "<Verticals><Vertical><Id>Claims</Id><Description>Claims handling</Description>"
      "<Icon16>Y2xhaW1zIDE2</Icon16><Icon32>Y2xhaW1zIDMy</Icon32></Vertical>"
      "<Vertical><Id>Plain</Id><Description>No icons</Description></Vertical></Verticals>";
  return store;
}

}  // namespace repotest
